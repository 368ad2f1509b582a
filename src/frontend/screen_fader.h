// Lays a colour over the whole screen and fades it. Fading out hides the screen behind the colour;
// fading in brings the screen back. The colour lets touches through.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace lantern {

class Image;

class qztScreenFader final : public Component {
 public:
  void Start() override;

  // From clear up to `fadeTarget`.
  void FadeOut();
  // From the present opacity, or from opaque when that is 0, down to clear.
  void FadeIn();
  // Under the fader's own object unless a parent is given.
  void CreateFader(Object* parent = nullptr);

  float fadeTarget = 0.7f;
  // Opacity per second.
  float fadeSpeed = 1.5f;
  Color fade_color = kBlack;
  Event<> onFadedIn;
  Event<> onFadedOut;
  // Removes the colour at the end of a fade-out too.
  bool destroy_when_done = true;
  // When false the screen comes up out of the colour at the start.
  bool start_faded_in = false;
  // Goes on at time scale 0.
  bool real_time = false;
  Handle<Image> fader;

 private:
  Routine Fade(float direction, float start_alpha);

  // A new fade replaces this one; two at once would fight over the opacity.
  RoutineHandle fading_;
};

}  // namespace lantern

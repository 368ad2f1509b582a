// The screen after the last level: the film once more, then the closing words.
#pragma once

#include "engine/component.h"

namespace lantern {

class Image;
class Text;

class WVKEndOfGame final : public Component {
 public:
  void LoadMainMenu();

  void Start() override;

  Handle<Text> the_text;
  // Covers the screen, and fades away after the film.
  Handle<Image> the_overlay;
  // In opacity per second.
  float fade_speed = 0.75f;

 private:
  void Update() override;

  bool fade_in = false;
};

}  // namespace lantern

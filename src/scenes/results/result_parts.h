// What the result screens have in common.
#pragma once

#include <string>

#include "engine/audio.h"
#include "scenes/map/furniture.h"

namespace lantern {

// The screens stand on "OverlayCanvas", which is 1190 units high, and are drawn for 1920.
inline constexpr float kOverlayScale = 1190.f / 1920;
// The middle of a panel that takes the board's place and leaves the stage in view.
inline constexpr float kPanelY = -320;

// Stretches the root over the screen, and answers a child that covers it in the kit's units.
Object& KitSized(Object& root);
// Over everything, for fading out; it keeps touches from the buttons meanwhile.
Image& FadeCover(Object& parent);
// Takes a tap anywhere on `panel`.
Button& SkipButton(Object& panel);

// Makes a button show a rewarded video, whose outcome it raises on the event hub: displayed or did
// not play, and then closed. The button is off while there is no video.
class VideoOffer final : public Component {
 public:
  VideoOffer(Button& button, std::string placement);

  // These come just before the hub's events, the second only for a video that was watched.
  Event<> onOutcome;
  Event<> onWatched;
  // Keeps the button off while it answers true.
  std::function<bool()> busy;

 private:
  void Update() override;
  void Show();
  void Report(bool watched);

  Handle<Button> button_;
  std::string placement_;
  bool granted_ = false;
};

}  // namespace lantern

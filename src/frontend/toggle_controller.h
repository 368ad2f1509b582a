// A switch whose handle slides from one side to the other. The state changes when it arrives.
#pragma once

#include <functional>

#include "engine/component.h"

namespace lantern {

class Button;
class Image;
struct Sprite;

class ToggleController final : public Component {
 public:
  void Start() override;

  // `call` is told the new state at the end of each slide.
  void Init(std::function<void(bool)> call) { finishActionCall = std::move(call); }
  bool isOn() const { return is_on_; }
  // Shows the state at once, in place of any slide, and tells nobody.
  void SetIsOn(bool on);

  const Sprite* onBg = nullptr;
  const Sprite* offBg = nullptr;
  const Sprite* onHandle = nullptr;
  const Sprite* offHandle = nullptr;
  Handle<Button> button;
  Handle<Image> toggleBgImage;
  Handle<Image> handle;
  // Slides per second.
  float speed = 7;

 private:
  static constexpr float onPosX = 53;
  static constexpr float offPosX = -53;

  void Update() override;
  // The look of one state, with the handle `progress` of the way towards it.
  void Show(bool on, float progress);

  std::function<void(bool)> finishActionCall;
  bool is_on_ = false;
  bool switching = false;
  float t = 0;
};

}  // namespace lantern

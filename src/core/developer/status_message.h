// A strip along the bottom of the window for a developer's remarks. The newest stands on top, and
// all of them go three seconds after it.
#pragma once

#include <string>

#include "engine/text.h"
#include "engine/tween.h"

namespace lantern::QZT {

// Needs an object of its own at the top of the scene, and keeps it across scenes.
class StatusMessage final : public Component {
 public:
  // Makes one when there is none.
  static Handle<StatusMessage> Instance();

  static const std::string& Message();
  static void SetMessage(const std::string& value);
  static void ClearStatusMessage();

  void Awake() override;

  // Its size is in pixels.
  TextLook skin{.size = 16, .shrink_to = 1, .horizontal = Align::kStart, .vertical = Align::kStart};

 private:
  void Update() override;
  void BuildStrip();

  Handle<Object> strip_;
  Handle<Text> label_;
  Tween pending_clear_;
};

}  // namespace lantern::QZT

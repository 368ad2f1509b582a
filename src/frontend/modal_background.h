// The dimming layer behind popups. It counts the open ones, dims the screen for the first and
// clears it after the last. The board takes no touches while the count is above zero.
#pragma once

#include "engine/component.h"

namespace lantern {

class qztScreenFader;

// Shares its object with a qztScreenFader.
class WVKModalBackground final : public Component {
 public:
  static Handle<WVKModalBackground> Instance();
  static bool ModalAvailble() { return static_cast<bool>(Instance()); }
  // Outlives the background, and may be written.
  static int& popups_active();

  // Does nothing without a background.
  static void EnableModal();
  static void DisableModal();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  Handle<qztScreenFader> fader;
};

}  // namespace lantern

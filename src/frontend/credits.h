// The credits popup, which goes away when it is tapped anywhere.
#pragma once

#include <string>

#include "engine/controls.h"
#include "frontend/back_button.h"

namespace lantern {

// Sits one level below the popup's root.
class VQMCreditsScreen final : public TouchTarget, public IBackButton {
 public:
  void CloseScreen();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  void Start() override { RegisterBackButton(); }
  void OnPointerUp(bool inside) override;

  std::string clip_id = "QUIT";
  eBackButtonFocus Focus = eBackButtonFocus::Credits;
};

// The same without a sound or a claim on the back key.
class CreditsScreen final : public TouchTarget {
 public:
  void OnPointerUp(bool inside) override;

  Handle<Object> parent_root;
};

}  // namespace lantern

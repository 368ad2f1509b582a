// The screen that sells the removal of advertisements. It stays open after the purchase.
#pragma once

#include "engine/component.h"

namespace lantern {

class Button;

class UIRemoveAds final : public Component {
 public:
  void Start() override;
  void OnRemoveAds();

  Handle<Button> buyNoAdsButton;
  Handle<Button> continueButton;
};

}  // namespace lantern

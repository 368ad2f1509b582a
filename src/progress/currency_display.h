// The save document's coins on the screens of the world map, and the button beside them that leads
// to the coin shop.
#pragma once

#include <string>

#include "engine/component.h"

namespace lantern {

class Text;

class WVKCurrencyDisplay final : public Component {
 public:
  // From 10000 on in thousands: "12K".
  void SetGoldText(int amount);

  void Start() override;

  Handle<Text> gold_textpro;
  // When false it follows the count of a coin shower instead.
  bool show_true_balance = true;
};

class UIIAPCoinsPrefab final : public Component {
 public:
  // Opens the coin shop, or says why it cannot.
  void ShowCoinsPurchase() const;

  void OnEnable() override;

  std::string click_sound = "BUY";
};

}  // namespace lantern

// The popup that sells the coin packs. It asks the host's store for a pack, waits for the answer
// behind a spinner, pays with a shower of coins, and closes itself.
//
// Inventory::ShowInAppPurchaseDialog opens it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"
#include "frontend/back_button.h"

namespace lantern {

class Button;
class Text;
class UIPanelSlide;

// The view of one pack.
struct WVKIAPDATA {
  Handle<Text> label_text;
  Handle<Text> reward_text;
  Handle<Text> price;
  Handle<Text> price_locked;
  // Lies over the pack's button while nothing can be bought.
  Handle<Object> disabled_button;
  Handle<Object> ribbon;
};

class WVKIAP final : public Component, public IBackButton {
 public:
  static bool& startup_function_still_loaded();
  // The row of the pack with that id or store id, or -1.
  static int GetIAPIndex(std::string_view identifier);
  // For a purchase that was completed while no popup was open.
  static void AwardCoinsOnStartup(std::string_view identifier);

  void OnPurchaseClicked(int index);
  void OnCloseClicked();
  void OnItemPurchaseSuccess(const std::string& identifier);
  void OnItemPurchaseFailed(const std::string& identifier, int error_code);
  void EnableButtons() { SetButtonsEnabled(true); }
  void DisableButtons() { SetButtonsEnabled(false); }

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  void Start() override;

  std::vector<WVKIAPDATA> coins;
  Handle<UIPanelSlide> slider;
  Handle<Text> header;
  std::string IAPOPEN = "IAPSCREENOPEN";
  Handle<Object> spinner;
  // Optional.
  Handle<Object> shower_target;
  // The first button of the popup. Those of the packs follow it in order.
  Handle<Button> close_button;
  Vec3 coin_randomize{55, 25, 0};
  // Degrees per second.
  float spinner_speed = 5;
  Handle<Object> coinObject;
  int coin_count = 10;
  eBackButtonFocus Focus = eBackButtonFocus::IAPScreen;

 private:
  void FixedUpdate() override;
  void SetButtonsEnabled(bool interactable);
  Routine Buy(int index);
  void StartShower(int index);
  void GetSomeCoins();
  void FinishShower();
  Routine Leave();

  std::vector<Handle<Button>> _buttons;
  bool store_response_received = false;
  // The back key is ignored before this time.
  double min_display_time = 0;
  // What each coin of the shower adds to the balance shown.
  int coin_value = 0;
  int coins_countup = 0;
  eBackButtonFocus PreviousFocus = eBackButtonFocus::NONE;
  bool spinning_ = false;
  Tween late_enable_;
};

// The place for a store that has to be started and spoken to from this side of the host bridge.
namespace WVKIAPAndroid {

bool& listening();
void init();
inline void buyItem(int /*index*/) {}

}  // namespace WVKIAPAndroid
}  // namespace lantern

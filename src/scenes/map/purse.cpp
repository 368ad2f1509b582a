// The small things of the economy that stand in the menu scene.

#include "progress/currency_display.h"
#include "progress/game_clock.h"
#include "progress/save_upload.h"
#include "progress/web_date.h"
#include "scenes/kit/buttons.h"
#include "scenes/map/economy.h"

namespace lantern {

Object& BuildPurse(Object& parent, const Place& place) {
  Button& button = BareButton(parent, "BuyCoinsButton", place.Sized(350, 110));
  Object& face = FaceOf(button);
  // The counter is then shifted and its text narrowed to 150, which keeps a long balance clear of
  // the green plus on the right.
  Text& balance = Counter(face, "Coins", "icons/coin", Centre(-8).Sized(290, 76));
  balance.object().anchored_position.x = 4;
  balance.object().size.x = 150;
  Object& badge = Picture(face, "ui/button_green", Right(46).Sized(88, 92)).object();
  badge.Get<Image>()->border_scale = 0.66f;
  Picture(badge, "icons/plus", Centre(0, 5).Sized(52, 52));

  Object& purse = button.object();
  purse.Add<WVKCurrencyDisplay>().gold_textpro = balance;
  auto& door = purse.Add<UIIAPCoinsPrefab>();
  // The whole purse is the button, not just the plus. The component that opens the coin purchase
  // sits on the same object, so the two live and die together.
  button.onClick.Add(&door, &UIIAPCoinsPrefab::ShowCoinsPurchase);
  return purse;
}

void BuildClocks() {
  // One check stands for both clocks: they are made together, so a second call finds the first
  // WVKNTP and adds neither of them again.
  if (WVKNTP::Instance()) return;
  Object::Create("WVKNTP").Add<WVKNTP>().scheduleNotificationOnExit = true;
  Object::Create("TimeManager").Add<TimeManager>();
}

void BuildUploadButton(Object& parent, const Place& place) {
  Button& button = RoundButton(parent, "UploadSaveButton", "icons/wrench", place);
  // The component sits on the button's own object, so the listener cannot outlive what it calls.
  auto& upload = button.object().Add<StoreDebugInfo>();
  button.onClick.Add(&upload, &StoreDebugInfo::SendInventory);
}

}  // namespace lantern

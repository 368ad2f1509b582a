/*
 * Runs the coin pack popup from sliding in to destroying itself. A click starts Buy, which asks
 * the host for the pack and then polls store_response_received, while the purchase handlers set
 * that flag from the event hub. A success banks the coins first and only then plays the shower,
 * whose end closes the popup. The enabled state of the close button doubles as the lock that keeps
 * the back key out during a purchase or the closing.
 */
#include "services/coin_shop.h"

#include <fmt/core.h>

#include "audio/audio_loader.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/controls.h"
#include "engine/prefs.h"
#include "engine/run_state.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frontend/back_key.h"
#include "frontend/coin_shower.h"
#include "frontend/modal_background.h"
#include "frontend/panel_slide.h"
#include "level/game_over.h"
#include "progress/inventory.h"
#include "services/native.h"

namespace lantern {
namespace {

// Used for the back key's delay on opening and for Leave's wait on closing, so it has to match the
// panel's slide.
constexpr float kSlideSeconds = 0.4f;
// From a pack's button to its picture.
constexpr Vec3 kShowerOffset{-400, 0, 0};
constexpr Vec3 kUsualPurse{-312, 524, 0};

struct CoinShopFlags {
  bool startup_function_still_loaded = false;
  bool listening = false;
};

// Real money has been spent, so the coins go all the way to the disk.
void BankPack(int index) {
  Inventory::Coins.Add(DB::IAP()[index].reward);
  Inventory::SaveInventory();
  Prefs::Flush();
}

}  // namespace

bool& WVKIAP::startup_function_still_loaded() {
  return RunState<CoinShopFlags>().startup_function_still_loaded;
}

// Either id matches, and the first matching row wins. Callers must check for -1 before using the
// result as an index.
int WVKIAP::GetIAPIndex(std::string_view identifier) {
  for (int index = 0; index < DB::IAP().Length(); ++index) {
    const DBTypes::IAP& pack = DB::IAP()[index];
    if (pack.ID == identifier || pack.googleid == identifier) return index;
  }
  WVKNative::LogCatError(fmt::format("Invalid product ID: {}", identifier));
  return -1;
}

void WVKIAP::AwardCoinsOnStartup(std::string_view identifier) {
  startup_function_still_loaded() = true;
  if (const int index = GetIAPIndex(identifier); index >= 0) BankPack(index);
}

void WVKIAP::Start() {
  startup_function_still_loaded() = false;
  min_display_time = Time::Now() + kSlideSeconds;
  // Leave puts the saved focus back, so the screen underneath gets the back key again.
  PreviousFocus = std::exchange(BackButtonScanner::current_focus(), Focus);
  WVKEvents::Instance()->onItemPurchaseSuccess.Add(this, &WVKIAP::OnItemPurchaseSuccess);
  WVKEvents::Instance()->onItemPurchaseFailed.Add(this, &WVKIAP::OnItemPurchaseFailed);
  WVKAudioLoader::Instance()->Play(IAPOPEN, 0);

  if (Object* popups = FindObject("PreGamePopups")) object().SetParent(popups, Keep::kLocalPlace);
  // Child order matters: StartShower expects the close button at 0 and pack n at n + 1.
  for (Button* button : object().GetAllInChildren<Button>(true)) _buttons.emplace_back(button);

  WVKModalBackground::popups_active() = WVKLevelGameOver::revive_screen_open() ? 1 : 0;
  if (const auto modal = WVKModalBackground::Instance()) {
    // The background goes last and then the popup after it, which leaves the background directly
    // beneath the popup.
    modal->object().SetAsLastSibling();
    WVKModalBackground::EnableModal();
    object().SetAsLastSibling();
  }

  header->text = DB::COPY().iap_coins_title().copy();
  if (UIUtilities::CheckIphoneX() && ActiveScene() != SceneName(eWVKLevelNames::_3_GameScene))
    coinObject->anchored_position.y += 100;
  slider->SlideIn();
  RegisterBackButton();
}

void WVKIAP::SetButtonsEnabled(bool interactable) {
  // A refusal's second enabling must not fall into the next purchase, or into the closing.
  if (!interactable) late_enable_.Kill();
  close_button->interactable = interactable;
  for (const WVKIAPDATA& pack : coins) pack.disabled_button->SetActive(!interactable);
}

void WVKIAP::OnPurchaseClicked(int index) { StartRoutine(Buy(index)); }

Routine WVKIAP::Buy(int index) {
  spinner->SetActive(true);
  store_response_received = false;
  // Taken before the pauses below, so their 2.5 seconds count against the timeout.
  const double deadline = Time::Now() + DB::GAMEDATA()[0].iTunesTimeout;
  DisableButtons();
  co_await Seconds(1);

  const Handle<WVKSheetAudio> close_sound = close_button->object().Get<WVKSheetAudio>();
  close_sound->can_play = false;
  spinning_ = true;
  co_await Seconds(1.5f);
  WVKNative::BuyItem(index);
  while (!store_response_received && Time::Now() < deadline) co_await NextFrame();

  close_sound->can_play = true;
  spinning_ = false;
  spinner->SetActive(false);
  // Only a timeout enables the buttons here. After an answer, the handler has already set them:
  // off for a success, on for a failure.
  if (!std::exchange(store_response_received, false)) EnableButtons();
}

void WVKIAP::FixedUpdate() {
  if (spinning_) spinner->rotation.z += spinner_speed * Time::kFixedDelta;
}

void WVKIAP::OnItemPurchaseSuccess(const std::string& identifier) {
  const int index = GetIAPIndex(identifier);
  if (index < 0) return;
  // Whole division: a reward of 1005 over 10 coins adds 100 per coin and shows 1000. FinishShower
  // then displays the true balance.
  coin_value = DB::IAP()[index].reward / coin_count;
  // Read before BankPack, so that the display counts up from the old balance.
  coins_countup = Inventory::Coins();
  BankPack(index);
  WVKEvents::OnGoldUpdated(Inventory::Coins());
  store_response_received = true;
  DisableButtons();
  StartShower(index);
}

void WVKIAP::StartShower(int index) {
  const Vec3 origin = _buttons.at(index + 1)->object().Position() + kShowerOffset;
  const Vec3 purse = shower_target ? shower_target->Position() : kUsualPurse;
  // The shower may outlast the popup, so each step checks the handle before calling into it.
  const auto while_open = [shop = Handle(this)](void (WVKIAP::*step)()) {
    return [shop, step] {
      if (shop) (*shop.*step)();
    };
  };
  UICoinShower::SpawnInstance(origin, purse, coin_randomize, while_open(&WVKIAP::GetSomeCoins),
                              while_open(&WVKIAP::FinishShower), coin_count);
}

void WVKIAP::GetSomeCoins() {
  coins_countup = SaturatingAdd(coins_countup, coin_value);
  WVKEvents::OnFakeGoldUpdate(coins_countup);
}

void WVKIAP::FinishShower() {
  WVKEvents::OnFakeGoldUpdate(Inventory::Coins());
  After(*this, 1.5f, [this] { OnCloseClicked(); });
}

void WVKIAP::OnItemPurchaseFailed(const std::string& /*identifier*/, int /*error_code*/) {
  EnableButtons();
  store_response_received = true;
  late_enable_ = After(*this, 0.5f, [this] { EnableButtons(); });
}

void WVKIAP::OnCloseClicked() {
  // With the close button off, BackButtonResponse returns early and cannot start a second closing
  // during the slide.
  DisableButtons();
  slider->SlideOut();
  if (const auto modal = WVKModalBackground::Instance()) {
    WVKModalBackground::DisableModal();
    if (WVKModalBackground::popups_active() > 0) modal->object().SetSiblingIndex(0);
  }
  StartRoutine(Leave());
}

Routine WVKIAP::Leave() {
  co_await Seconds(kSlideSeconds);
  BackButtonScanner::current_focus() = PreviousFocus;
  UnregisterBackButton();
  object().Destroy();
}

void WVKIAP::RegisterBackButton() { ListenForBackKey(*this); }

void WVKIAP::UnregisterBackButton() { IgnoreBackKey(*this); }

void WVKIAP::BackButtonResponse() {
  // Closing in the middle of a purchase would leave nobody to pay the pack out.
  if (!close_button->interactable) return;
  if (BackButtonScanner::current_focus() == Focus && Time::Now() > min_display_time)
    OnCloseClicked();
}

bool& WVKIAPAndroid::listening() { return RunState<CoinShopFlags>().listening; }

void WVKIAPAndroid::init() {
  WVKNative::LogCatWarning("CALLING INIT");
  listening() = true;
}

}  // namespace lantern

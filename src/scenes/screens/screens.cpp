/*
 * Lays the fight panel, the menus, the top row, the pointer overlay and the modal background on
 * the canvas, and fills the screen manager with the parts it works with. Later additions lie over
 * earlier ones, so the order of the calls is also the stacking order. On the world map the menus
 * are left out, and the coin sound with them, so the manager's menu fields are not set here. The
 * coin sound is a component that listens to changes of the gold total.
 */
#include "scenes/screens/screens.h"

#include <utility>

#include "core/front_end.h"
#include "engine/animator.h"
#include "engine/launch.h"
#include "engine/time.h"
#include "frontend/adjust_canvas.h"
#include "frontend/back_button.h"
#include "frontend/modal_background.h"
#include "frontend/screen_fader.h"
#include "frontend/ui_manager.h"
#include "progress/player_data_prefs.h"
#include "scenes/kit/sounds.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

// Clinks as gold comes in: once for a reward, and in a quick run while kill coins are counted.
class CoinClinks final : public Component {
 public:
  void Awake() override { PlayerDataPrefs::onGoldSet().Add(this, &CoinClinks::Hear); }

 private:
  static constexpr double kSecondsApart = 0.09;

  void Hear(int gold) {
    // The stored total is replaced even when no clink follows, so each report is compared with the
    // one just before it. From 100, a change to 150 is a gain, 120 is not, and 130 is a gain
    // again.
    const bool gained = gold > std::exchange(gold_, gold);
    // Gains at 0, 0.05 and 0.10 seconds clink at the first and the third, since the second falls
    // inside the 0.09 second gap. A muted gain is not made up for later.
    if (!gained || Time::Now() < next_at_) return;
    next_at_ = Time::Now() + kSecondsApart;
    PlayEffect(clink_);
  }

  AudioClip clink_ = AudioClip::Load("Audio/Scene/coin");
  int gold_ = PlayerDataPrefs::CURRENT_GOLD();
  double next_at_ = 0;
};

void BuildMenus(Object& canvas, const FightParts& fight, UIManager& screens) {
  screens.mainMenuUI = BuildMainMenu(canvas, fight);
  screens.levelWinUI = BuildWinScreen(canvas);
  screens.levelLoseUI = BuildLoseScreen(canvas);
  screens.changeCharacterUI = BuildSkinsScreen(canvas);
  screens.settingUI = BuildSettingsScreen(canvas);
  screens.offlineEarningUI = BuildOfflineEarningsScreen(canvas);
  screens.removeAdsUI = BuildRemoveAdsScreen(canvas);
  canvas.Add<CoinClinks>();
}

void BuildTopRow(Object& canvas, UIManager& screens) {
  Text& gold = Counter(canvas, "Coins", "icons/coin", TopLeft(186, kTopRow));
  screens.coinText = gold;
  screens.coinObj = gold.object().parent();
  screens.coinAnim = screens.coinObj->Add<Animator>("coin_display");

  const Place corner = TopRight(78, kTopRow).Sized(108, 108);
  screens.settingBtn = RoundButton(canvas, "SettingButton", "icons/gear", corner);
  // Both buttons take the same corner, so only one of them should be active at a time; the back
  // button starts hidden.
  screens.backBtn = RoundButton(canvas, "BackButton", "icons/back", corner);
  screens.backBtn->object().SetActive(false);
}

void BuildModalBackground(Object& canvas) {
  Object& layer = Fill(canvas, "ModalBackground");
  auto& dimmer = layer.Add<qztScreenFader>();
  dimmer.fade_color = Palette::kNight;
  dimmer.fadeSpeed = 3;
  dimmer.destroy_when_done = false;
  dimmer.start_faded_in = true;
  dimmer.real_time = true;
  layer.Add<WVKModalBackground>();
}

}  // namespace

UIManager& BuildScreens(Object& canvas, const FightParts& fight) {
  canvas.Add<AdjustCanvas>();
  auto& screens = canvas.Add<UIManager>();
  screens.gameUI = BuildFightScreen(canvas, fight);
  if (!OnTheMap()) BuildMenus(canvas, fight, screens);
  BuildTopRow(canvas, screens);
  // This comes after the top row so that the overlay's shades can also cover the coins and the
  // corner buttons.
  BuildPointerOverlay(canvas, screens);
  BuildModalBackground(canvas);
  if (Launch().developer) BuildDeveloperTools(canvas);

  Object::Create("BackButtonScanner").Add<BackButtonScanner>();
  return screens;
}

}  // namespace lantern

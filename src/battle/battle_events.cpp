// The battle's answers to the event hub.
#include <algorithm>

#include "battle/battle.h"
#include "battle/collectible.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "board/tile.h"
#include "core/events.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/random.h"
#include "frontend/screen_fader.h"
#include "frontend/ui_manager.h"
#include "level/dialogue_state.h"
#include "level/level_loader.h"
#include "level/pause_button.h"
#include "progress/player_data_prefs.h"
#include "services/ads_manager.h"

namespace lantern::GAME {
namespace {

// The position is set before the parent, and kLocalPlace then keeps those numbers as the place
// within the canvas.
void ShowOverlay(std::string_view screen_template) {
  Object& screen = Instantiate(screen_template);
  screen.SetPosition({0, 0, -800});
  screen.SetParent(FindObject("OverlayCanvas"), Keep::kLocalPlace);
}

}  // namespace

using enum GameState;

// Called from Start. The hub and screen_fade_in must exist by then, as both are used without a
// test.
void WVKGAMESTATEBASE::Subscribe() {
  WVKEvents& events = *WVKEvents::Instance();
  events.onBackEvent.Add(this, &WVKGAMESTATEBASE::OnBack);
  // Moves the attack phase from -1, no attack pending, to the first kind.
  events.onTileDestructionStarts.Add(this, [this] { waiting_to_attack = 0; });
  events.onEnemyKilled.Add(this, &WVKGAMESTATEBASE::OnEnemyKilled);
  events.onVictory.Add(this, &WVKGAMESTATEBASE::OnVictory);
  events.onShowResults.Add(this, &WVKGAMESTATEBASE::OnShowResults);
  events.onShowLevelUp.Add(this, &WVKGAMESTATEBASE::OnShowLevelUpScreen);
  events.onFleeComplete.Add(this, &WVKGAMESTATEBASE::OnFled);
  events.onTileCleared.Add(this, &WVKGAMESTATEBASE::onTileCleared);
  events.onSpawnCollectable.Add(this, &WVKGAMESTATEBASE::OnSpawnCollectable);
  events.onRunToWaveCommense.Add(this, WVKLevel::SpawnEnemyWave);
  // Forced, because the battle may already be in CHECK_TRIGGERS when the nuke goes off.
  events.onNukeExploded.Add(this, [this] { SetState(CHECK_TRIGGERS, true); });
  events.onDialogueEnded.Add(this, [this] { SetState(SHOW_DIALOGUE_END); });
  events.onHeroRunOnComplete.Add(this, [this] {
    can_go_to_next_wave = false;
    SetState(DO_NUKES);
  });

  const Callback show_menu = [this] { SetState(GAME_MAINMENU); };
  events.onGameStart.Add(this, show_menu);
  events.onGameMainMenu.Add(this, show_menu);
  // A level can begin before the scene has faded in, and the menu state leads nowhere.
  screen_fade_in->onFadedIn.Add(this, [this] {
    // The first test covers a level that is underway, the second one whose opening change has been
    // requested but has not landed.
    if (!game_has_started && !ChangeIsPending()) SetState(GAME_MAINMENU);
  });
}

void WVKGAMESTATEBASE::OnBack() {
  // Start gives the back button this battle's Focus. If another screen has taken it since, or a
  // dialogue is open, the press is not answered here.
  if (BackButtonScanner::current_focus() == Focus &&
      DialogueState::State() == eTIRQState::Inactive) {
    OnPause();
  }
}

void WVKGAMESTATEBASE::OnPause() {
  if (const auto button = PauseButton::Instance()) button->OnPause();
}

void WVKGAMESTATEBASE::OnEnemyKilled(WVKCharacterEnemy* killed) {
  // Requested first but carried out a frame later, so the death is on record by the time the
  // triggers are checked.
  if (IsIdle()) SetState(CHECK_TRIGGERS);
  // EnemyKilled may move the level on to its next wave; comparing the number before and after
  // shows whether it did.
  const int wave = WVKLevel::State().currentWave;
  WVKLevel::RecordDeath(killed);
  WVKLevel::EnemyKilled(killed);
  if (WVKLevel::State().currentWave != wave) RunToNextWave();
}

void WVKGAMESTATEBASE::RunToNextWave() {
  // The state is still IDLE in the frame of the kill, so this request can follow the one for
  // CHECK_TRIGGERS from the same death.
  if (IsIdle()) SetState(TEST_FOR_END_OF_WAVE);
}

void WVKGAMESTATEBASE::OnVictory() {
  // The flag is set at the end of this method, so a repeated victory event can't advance the level
  // or ask for the ad twice.
  if (WVKLevel::State().isGameOver) {
    Utils::Log("game is already over");
    return;
  }
  if (!answer_victory) PlayerDataPrefs::CURRENT_LEVEL.Add(1);
  WVKCharacterHero::Instance()->ChangeState(eAnimationState::Win);
  AdsManager::Instance()->ShowInterstitialAds("level_win", "");
  if (answer_victory) {
    answer_victory();
  } else {
    UIManager::Instance()->ChangScreen(GameScreen::LevelWin);
  }
  WVKLevel::State().isGameOver = true;
}

void WVKGAMESTATEBASE::OnFled() {
  object().Destroy();
  // LoadScene takes only the name of the loading scene, so the real destination has to be stored
  // beforehand.
  WVKLevelLoader::level_to_load() = eWVKLevelNames::_1_WorldMap;
  LoadScene("_2_LoadScene");
}

void WVKGAMESTATEBASE::OnShowResults() { ShowOverlay("Screens/LevelVictory"); }

void WVKGAMESTATEBASE::OnShowLevelUpScreen() { ShowOverlay("Prefabs/LevelUpScreen"); }

void WVKGAMESTATEBASE::onTileCleared(const DBTypes::TILES& tile) {
  if (tile.ID != "HEALTH") return;
  // The heal is a share of HeroHP, not of his current health: with 200 and a divisor of 20, a
  // health tile gives 10.
  WVKCharacterHero::Instance()->ModifyHealth(WVKCharacterHero::HeroHP() /
                                             DB::GAMEDATA()[0].HPDivideM1);
}

void WVKGAMESTATEBASE::OnSpawnCollectable(WVKTile* tile) {
  Object& item = Instantiate("Prefabs/CollectablePrefab", object().parent());
  item.anchored_position.x = Random::Range(-50.f, 50.f);
  WVKCollectible& collectible = *item.Get<WVKCollectible>();
  collectible.SpecifyCollectible(*tile->tile_type);

  const auto x_of = [](const auto& listed) { return listed->object().Position().x; };
  // Keeps the list sorted by x, with equals in order of arrival: a new 5 among -20, 5 and 30 goes
  // just before the 30. Every listed handle must still be live, since the search reads its
  // position.
  to_collect.insert(std::ranges::upper_bound(to_collect, item.Position().x, {}, x_of), collectible);
}

}  // namespace lantern::GAME

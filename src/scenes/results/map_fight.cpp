#include "scenes/results/map_fight.h"

#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "battle/hero.h"
#include "core/events.h"
#include "data/level_data.h"
#include "engine/tween.h"
#include "frontend/screen_fader.h"
#include "frontend/ui_manager.h"
#include "level/experience_screen.h"
#include "level/game_ui.h"
#include "level/level_loader.h"
#include "level/level_victory.h"
#include "level/pause_button.h"
#include "progress/inventory.h"
#include "scenes/dialogue/conversations.h"
#include "scenes/kit/translated.h"
#include "scenes/map/economy.h"
#include "scenes/results/earnings.h"
#include "scenes/screens/panels.h"
#include "scenes/screens/screens.h"

namespace lantern {
namespace {

constexpr int kPauseOrder = 200;
// The hero needs half a second before he can be told to run in.
constexpr float kStartDelay = 0.6f;

// The screen manager leaves the music to the map, but still sets the other front end's volumes.
// This comes after it, and puts the fight on the map's.
class MapSound final : public Component {
 public:
  void Start() override {
    SoundManager::SetGlobalMusicVolume(0);
    SoundManager::StopAll(AudioType::Music);
    WVKAudioManager::PlayAudio(eWVKAudioChannels::Ambient, AudioClip::Load("Audio/Music/fight"),
                               Inventory::BGVolume(), -1, true);
  }

 private:
  void Update() override { SoundManager::SetGlobalSoundsVolume(Inventory::SFXVolume()); }
};

// The screen manager and the fight's panel still switch these on and off, to no effect.
void PutAwaySingleSceneParts(UIManager& screens, UIGameUI& ui) {
  Object& closet = HiddenPanel(screens.object(), "SingleSceneParts");
  for (Object* part :
       {&screens.settingBtn->object(), &screens.backBtn->object(), &ui.levelText->object(),
        ui.restoreHPObj.get(), ui.x2DamageObj.get(), ui.bonusTileObj.get()}) {
    part->SetParent(&closet);
  }
  for (Handle<Object>* menu :
       {&screens.mainMenuUI, &screens.levelWinUI, &screens.levelLoseUI, &screens.changeCharacterUI,
        &screens.settingUI, &screens.offlineEarningUI, &screens.removeAdsUI}) {
    *menu = closet.AddChild("NoMenu");
  }
}

void BuildTopRow(Object& fight_panel, UIManager& screens) {
  // The gold goes with the fight, since the results pay in the map's coins.
  screens.coinObj->SetParent(&fight_panel, Keep::kLocalPlace);
  const std::string title = Copy("level_start_title", {WVKLevel::selected_map() + 1});
  Localised(Label(fight_panel, title, 42, Top(kTopRow - 28).Sized(340, 58)));

  Button& button =
      RoundButton(fight_panel, "PauseButton", "icons/pause", TopRight(78, kTopRow).Sized(108, 108));
  auto& pause = button.object().Add<PauseButton>();
  pause.button = button;
  button.onClick.Add(&pause, &PauseButton::OnPause);
  NewCanvas("PauseCanvas", kPauseOrder);
}

void StartShortly(UIManager& screens, const FightParts& fight) {
  fight.overlay.SetActive(false);
  fight.board.SetActive(false);
  After(screens, kStartDelay, [&screens, fight] {
    fight.overlay.SetActive(true);
    fight.board.SetActive(true);
    WVKGAMESTATE::Instance()->SetState(GameState::RUNON);
    screens.ChangScreen(GameScreen::Game);
    UIGameUI::Current()->OnStartGame();
  });
}

Object& ShowOverFight(GameScreen screen, std::string_view path) {
  UIManager::Instance()->ChangScreen(screen);
  return Instantiate(path, FindObject("OverlayCanvas"));
}

// An advertisement and several screens follow a win, and the player may not wait for their end. So
// all that it earned is saved here, and the screens only show it.
void AnswerVictory() {
  const int level = WVKLevel::selected_map();
  if (level == DBTypes::kLevelRecordCount - 1) {
    WVKLevelLoader::level_to_load() = eWVKLevelNames::_6_PostLast;
  }
  ShowOverFight(GameScreen::LevelWin, "Screens/Experience").Get<VictoryScreen>()->AwardLevel();

  const int stars = StarsFor(WVKCharacterHero::currentHeroHealth(), WVKCharacterHero::HeroHP());
  if (stars > Inventory::LevelStars(level)) Inventory::SetLevelStars(level, stars);
  WVKLevelVictory::PayInAdvance(CoinsFor(WVKLevel::State().currentScore));
  Inventory::SaveInventory();
}

}  // namespace

void JoinFightToMap(WVKGAMESTATE& battle, UIManager& screens, const FightParts& fight) {
  PutAwaySingleSceneParts(screens, *screens.gameUI->Get<UIGameUI>());
  BuildTopRow(*screens.gameUI, screens);
  BuildFightPowerups(*screens.gameUI, battle);
  screens.plays_music = false;
  screens.object().Add<MapSound>();
  battle.object().Add<Scorekeeper>();
  BuildLevelConversation(battle);
  StartShortly(screens, fight);

  // There is no limit on moves, and so no bonus for those left.
  battle.use_level_turns_system = false;

  // The result screens take the board's place, and the fighters stay in the light above them.
  screens.object().Find("ModalBackground")->Get<qztScreenFader>()->fadeTarget = 0.15f;
  battle.answer_victory = AnswerVictory;
  battle.answer_defeat = [] { ShowOverFight(GameScreen::LevelLose, "Screens/GameOver"); };
  WVKEvents::Instance()->onReturnToGame.Add(&screens,
                                            [&screens] { screens.ChangScreen(GameScreen::Game); });
}

}  // namespace lantern

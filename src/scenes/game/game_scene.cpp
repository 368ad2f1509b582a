// The scene in which every level is fought, and over which the main menu stands.
#include "battle/battle.h"
#include "core/events.h"
#include "core/front_end.h"
#include "engine/canvas.h"
#include "frontend/screen_fader.h"
#include "frontend/ui_manager.h"
#include "scenes/board/board.h"
#include "scenes/game/game_parts.h"
#include "scenes/kit/layout.h"
#include "scenes/results/map_fight.h"
#include "scenes/screens/screens.h"

namespace lantern {
namespace {

constexpr int kOverlayOrder = 10;
constexpr int kFadeOrder = 100;

WVKGAMESTATE& BuildBattle() {
  auto& battle = BuildField().AddChild("Battle").Add<WVKGAMESTATE>();
  battle.characterRender = Object::Create("Characters");
  battle.nuke_prefab = Template::Find("Prefabs/Nuke");
  // He overshoots his place, and the skid brings him back to it.
  battle.skid_distance = -2;

  battle.screen_fade_in = NewCanvas("ScreenFadeIn", kFadeOrder).Add<qztScreenFader>();
  battle.screen_fade_in->fade_color = Palette::kNight;
  battle.screen_fade_in->fadeSpeed = 3;
  return battle;
}

void BuildGameScene() {
  Object::Create("WVKEvents").Add<WVKEvents>();
  BuildStage(WVKLevel::selected_map());
  BuildEffectPool();
  // Before the board, which needs the level set up by the time it starts.
  WVKGAMESTATE& battle = BuildBattle();

  Object& canvas = NewCanvas("Interface");
  Object& board = BuildBoard(canvas);
  // Under the display, so that it does not dim the banner of the last blow.
  Object& fatality_panel = BuildFatalityPanel(canvas);
  Object& overlay = Fill(canvas, "BattleDisplay");
  BuildBattleDisplay(overlay, battle);
  UIManager& screens = BuildScreens(canvas, {.overlay = overlay, .board = board});
  screens.fatalityUI = fatality_panel;

  Object& popups = Object::Create("OverlayCanvas");
  popups.Add<Canvas>(kOverlayOrder, Vec2(1190 * 9.f / 16, 1190));
  Fill(popups, "GAFPowerups");

  if (OnTheMap()) JoinFightToMap(battle, screens, {.overlay = overlay, .board = board});
}

const SceneEntry kScene("_3_GameScene", BuildGameScene);

}  // namespace
}  // namespace lantern

/*
 * Builds the panel shown during a fight, with its wave marks and three assist buttons, and hands
 * the pieces to UIGameUI, which works them from then on. The board and the overlay are passed in
 * from outside the panel, so each gets a component of its own that watches the screen manager and
 * fades it in and out with the fight. The arrows drawn over tiles are registered separately as a
 * template.
 */
#include "engine/animator.h"
#include "engine/time.h"
#include "frontend/interface_effects.h"
#include "frontend/speed_lines.h"
#include "frontend/ui_manager.h"
#include "level/game_ui.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/stack.h"
#include "scenes/screens/panels.h"
#include "scenes/screens/screens.h"

namespace lantern {
namespace {

// How many wave marks are made up front; a level with more waves would need this raised.
constexpr int kMostWaves = 4;
constexpr float kAssistsY = -788;

// Fades a part of the fight in when it begins, and away under the win and lose screens.
class FadeWithFight final : public Component {
 public:
  // Shares a CanvasGroup that is already on the object instead of adding a second. It is found
  // here so that OnEnable has it to set.
  FadeWithFight() {
    auto* present = object().Get<CanvasGroup>();
    group_ = present ? *present : object().Add<CanvasGroup>();
  }

  // Each time the object is switched on it starts from clear, and Animate brings it up again.
  void OnEnable() override { group_->SetAlpha(0); }

 private:
  void Animate() override {
    const Handle<UIManager> screens = UIManager::Instance();
    const bool under_settings = screens->currentScreen == GameScreen::Setting;
    // Settings opened over a fight leave the fight in view, so the screen beneath them is the one
    // that counts. Settings opened from elsewhere don't bring it up.
    const bool fighting =
        (under_settings ? screens->lastScreen : screens->currentScreen) == GameScreen::Game;
    // Alpha moves by 5 a second, so a full fade takes a fifth of a second. Real time keeps it
    // going while the game's time stands still.
    group_->SetAlpha(MoveTowards(group_->alpha(), fighting ? 1 : 0, 5 * Time::kRealDelta));
  }

  Handle<CanvasGroup> group_;
};

void BuildWaves(Object& root, UIGameUI& ui) {
  ui.levelText = Label(root, "", 42, Top(kTopRow - 28).Sized(340, 58));
  Object& waves = Box(root, "Waves", Top(kTopRow + 26));
  // Marks 46 wide at steps of 56 leave 10 between them.
  waves.Add<Stack>(Vec2(56, 0));
  ui.stagePass = Sprite::Load("ui/wave_passed");
  ui.stageNext = Sprite::Load("ui/wave_next");
  for (int wave = 0; wave < kMostWaves; ++wave) {
    ui.stageObjs.emplace_back(Picture(waves, "ui/wave_next", Centre().Sized(46, 46)));
  }
  // Comes after the sprites and the marks, so that the first state has something to be set on.
  ui.SetStageState(0);
  // Joins the stack last, and so stands after the wave marks.
  ui.bossIcon = Picture(waves, "icons/skull", Centre().Sized(56, 56)).object();
  ui.bossIcon->Add<Pulse>(0.08f);
}

struct Assist {
  Object& group;
  Button& button;
  Object& video_mark;
};

Assist AssistButton(Object& root, std::string name, const char* icon, std::string label, float x) {
  // Uses the name before it is moved into the button below; the order matters.
  Object& group = Box(root, name + "Group", Centre(x, kAssistsY));
  group.Add<PopIn>(0, 0.5f);
  // Assists start hidden, and are handed out one by one through their groups.
  group.SetActive(false);
  Button& button = FaceButton(group, std::move(name), "ui/button_blue", icon, std::move(label),
                              Centre().Sized(300, 108));
  LabelOf(button).look.size = 38;
  Image& mark = Picture(FaceOf(button), "icons/video", TopRight(14, 16).Sized(58, 58));
  return {group, button, mark.object()};
}

void BuildTileArrows(Object& root) {
  root.size = {160, 80};
  // The right side of an assignment is evaluated first, so the RawImage is on the object before
  // UISpeedLines is added.
  root.Add<UISpeedLines>().raw_source = root.Add<RawImage>(Texture::Load("GafTextures/arrows"));
}

const TemplateEntry kTileArrows("Prefabs/TileArrows", BuildTileArrows);

}  // namespace

Object& BuildFightScreen(Object& canvas, const FightParts& fight) {
  Object& root = HiddenPanel(canvas, "GameUI");
  auto& ui = root.Add<UIGameUI>();
  BuildWaves(root, ui);

  const Assist heal = AssistButton(root, "restoreHPButton", "icons/potion", "HEAL", 0);
  ui.restoreHPObj = heal.group;
  ui.restoreHPButton = heal.button;
  const Assist damage = AssistButton(root, "x2DamageButton", "icons/double_damage", "x2 HIT", -330);
  ui.x2DamageObj = damage.group;
  ui.x2DamageButton = damage.button;
  const Assist bonus = AssistButton(root, "MakeBonusTileButton", "icons/bonus_tile", "BONUS", 330);
  ui.bonusTileObj = bonus.group;
  ui.specialButton = bonus.button;
  // Only this assist's video mark is kept, so only this one can be switched by the panel.
  ui.bonusTileAdsIcon = bonus.video_mark;

  // The board comes in once for each level, unlike this panel, which returns after the settings and
  // after a revival. So it is the board's entrance that hands out the level's assists.
  fight.board.Add<Animator>("board_entrance");
  fight.board.Add<AnimSP>();
  fight.board.Add<FadeWithFight>();
  fight.overlay.Add<FadeWithFight>();
  return root;
}

}  // namespace lantern

// The level-start popup: the stars earned so far, the goal, and who waits in each wave.

#include "level/level_start.h"

#include <algorithm>

#include "data/enemies.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "frontend/panel_slide.h"
#include "frontend/screen_fader.h"
#include "frontend/world_map.h"
#include "level/goals.h"
#include "level/level.h"
#include "progress/inventory.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"
#include "scenes/map/furniture.h"
#include "scenes/map/panels.h"

namespace lantern {
namespace {

// Builds the level-start popup once, then refills it each time it is shown. BuildLevelStart makes
// the lasting parts (fader, parchment, slide, heading and buttons) and hangs a handler on onShown.
// That handler has FillPage replace the page with the current level's stars, goal and waves, and
// only then slides the parchment in. The opening handler and the close button share one slide, and
// each sets its curve before moving it.
constexpr Vec2 kPanelSize{940, 1200};
constexpr float kWellWidth = 820;

// `top` is the caption's distance from the page's top, and the inset begins 40 below that. Half
// the height is added because the place gives the inset's middle: for 310 and 130 it is 415, so
// the inset runs from 350 to 480, clear of the next caption at 535.
Object& Section(Object& page, std::string caption_id, float top, float height) {
  TranslatedInk(page, std::move(caption_id), 42, Top(top)).color = kCaptionInk;
  return Inset(page, Top(top + 40 + height / 2).Sized(kWellWidth, height));
}

void ShowStars(Object& page, int stars) {
  for (int star = 0; star < 3; ++star) {
    const bool middle = star == 1;
    const float size = middle ? 150 : 120;
    const Place place =
        Top(middle ? 170 : 190, static_cast<float>(star - 1) * 150).Sized(size, size);
    Object& picture =
        Picture(page, star < stars ? "icons/star" : "icons/star_empty", place).object();
    // The outer stars lean by 12 degrees in opposite directions, +12 on the left and -12 on the
    // right, and the middle one stays upright.
    picture.rotation.z = static_cast<float>(1 - star) * 12;
  }
}

void ShowGoal(Object& well, int monsters) {
  const Handle<GoalPreview> goal = GoalPreview::SpawnInstance();
  goal->SetIcon(LevelObjectiveTypes::MINKILLS, monsters, "", 0);
  Object& line = goal->object();
  line.SetParent(&well, Keep::kLocalPlace);
  // The icon sticks out to the left of the line.
  const float overhang = 64;
  const float scale = std::min(1.f, (kWellWidth - 60) / (line.size.x + overhang));
  line.scale = Vec3(scale);
  // Centres line and icon together, which relies on the left-end pivot set in BuildGoalLine. At
  // 886 wide and scale 0.8 the line starts at -328.8, so the whole runs from -380 to 380.
  line.anchored_position.x = (overhang - line.size.x) * scale / 2;
}

// The very fighters who will come, gangsters included: the fight keeps to this draw.
void ShowEnemies(Object& well, const std::vector<DBTypes::ENEMIES>& waves) {
  const int count = static_cast<int>(waves.size());
  // Up to three fighters stand 250 apart; more have to share 750, so five stand 150 apart. With no
  // waves the float division gives infinity, the minimum is 250, and the loop draws nothing.
  const float pitch = std::min(250.f, (kWellWidth - 70) / static_cast<float>(count));
  for (int wave = 0; wave < count; ++wave) {
    // Spreads the row evenly about the well's middle: four waves at a pitch of 187.5 stand at
    // -281.25, -93.75, 93.75 and 281.25.
    const float x = (static_cast<float>(wave) - static_cast<float>(count - 1) / 2) * pitch;
    ShowFighter(well, EnemyLook(waves[wave].Prefab), {x, -145}, count < 4 ? 0.6f : 0.52f);
  }
}

// Everything that depends on the level goes under "Page", so removing that one object clears the
// previous showing. The old page is looked up before its namesake is made. The heading stays
// outside it, because the onShown handler keeps a reference to it.
void FillPage(Object& panel, Text& heading) {
  if (Object* last_page = panel.Find("Page")) last_page->Destroy();
  const WVKLevelData& level = WVKLevel::CurrentLevelInfo();
  // Level IDs count from 0 and the title counts from 1, so ID 0 is shown as 1.
  heading.text = Copy("level_start_title", {level.ID + 1});

  Object& page = Fill(panel, "Page");
  ShowStars(page, Inventory::LevelStars(level.ID));
  ShowGoal(Section(page, "level_start_goals", 310, 130), level.EnemyWaveCount());
  ShowEnemies(Section(page, "level_start_enemies", 535, 370), WVKLevel::DrawnWaves());
}

void BuildGoalLine(Object& root) {
  root.pivot = {0, 0.5f};
  auto& goal = root.Add<GoalPreview>();
  goal.minkills = Sprite::Load("icons/skull");
  goal.goal_icon = Picture(root, "icons/skull", Left(0).Sized(88, 88));
  goal.goal_text = Localised(Ink(root, "", 50));
  goal.goal_text->look.wrap = false;
}

const TemplateEntry kGoalLine("Prefabs/LevelStartGoalPrefab", BuildGoalLine);

}  // namespace

WVKSLevelStart& BuildLevelStart(Object& parent) {
  Object& root = Fill(parent, "PopupLevelStart");
  auto& popup = root.Add<WVKSLevelStart>();
  Object& content = FullSizeWithin(root, WMap::kTallPopupScale);
  content.Add<TouchBlocker>();
  popup.fader = Curtain(content, 0.72f);
  popup.fader->start_faded_in = true;

  Object& panel = Parchment(content, kPanelSize);
  auto& slide = root.Add<UIPanelSlide>();
  slide.target = panel;
  // One place serves for coming and going: the parchment rises from below and sinks back there.
  slide.pre_pos = slide.post_pos = {0, -2000, 0};
  slide.slide_speed = 3.2f;
  popup.parchment_animator = slide;
  // The game has no weapon screen to offer.
  popup.weapon_select = Box(panel, "WeaponSelect", Centre());

  Text& heading = Localised(Heading(panel, "", Top(0).Sized(700, 140)));
  popup.onShown.Add(&popup, [&popup, &panel, &heading, &slide] {
    FillPage(panel, heading);
    panel.SetPosition(slide.pre_pos);
    // A tap on the close button leaves kInCubic on this same slide, so the opening curve has to be
    // set again before SlideIn.
    slide.slide_curve = Ease::kOutCubic;
    slide.SlideIn();
    popup.fader->FadeOut();
  });

  // Neither button answers once the parchment is on its way out.
  Button& battle = TranslatedButton(MainButton, panel, "ToBattleButton",
                                    "level_start_button_tobattle", Bottom(145).Sized(620, 160));
  OnTap(battle, "STARTGAME", [&popup] {
    if (WVKSLevelStart::IsOpen()) popup.onTargetDestinationReached();
  });
  OnTap(CloseButton(panel), "GENERICBACK", [&popup, &slide] {
    if (!WVKSLevelStart::IsOpen()) return;
    slide.slide_curve = Ease::kInCubic;
    popup.CloseLevelSelect();
  });
  return popup;
}

}  // namespace lantern

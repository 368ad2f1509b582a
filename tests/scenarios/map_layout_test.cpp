// The world map, the tavern, the menus and the fights in the shapes of window that players have:
// nothing that can be touched or read, and no fighter, is hidden under something else or cut off
// by the edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "app/save_notices.h"
#include "app/sight.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "data/level_data.h"
#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/draw_list.h"
#include "engine/graphic.h"
#include "engine/scene.h"
#include "engine/view.h"
#include "level/level.h"
#include "progress/inventory.h"
#include "scenarios/journey.h"
#include "scenes/map/waiting_knight.h"
#include "support/game.h"

namespace lantern {
namespace {

// Phones and a tablet held upright, then desktop windows made wide or maximised.
const Vec2 kWindows[] = {{405, 720},   {540, 960},  {1080, 1920}, {1080, 2400}, {1536, 2048},
                         {1920, 1080}, {1280, 720}, {800, 600},   {700, 800}};

struct Seen {
  std::string name;
  Rect area;
};

// The window pixels that the branch under `root` paints, each part cut to its mask. The parts are
// whole sprites, so a little of this is clear.
Rect Painted(const View& view, const Object& root) {
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (const auto& [graphic, placement] : view.graphics()) {
    if (!graphic->object().IsWithin(root)) continue;
    DrawList list;
    Painter painter(list, placement);
    graphic->Draw(painter);
    for (const Quad& quad : list.quads) {
      if (quad.color.a <= 0) continue;
      Vec2 quad_low = quad.corners[0];
      Vec2 quad_high = quad.corners[0];
      for (const Vec2 corner : quad.corners) {
        quad_low = glm::min(quad_low, corner);
        quad_high = glm::max(quad_high, corner);
      }
      Rect area = Rect::Between(quad_low, quad_high);
      if (quad.clip) area = area.Intersect(*quad.clip);
      if (area.empty()) continue;
      low = glm::min(low, area.min());
      high = glm::max(high, area.max());
    }
  }
  return high.x < low.x ? Rect{} : Rect::Between(low, high);
}

// Not merely within, but clear of its sides, as a figure needs to be so as not to look cut.
bool WellWithin(const Rect& inner, const Rect& outer) {
  const float margin = outer.width * 0.015f;
  const Rect inside{outer.x + margin, outer.y + margin, outer.width - 2 * margin,
                    outer.height - 2 * margin};
  return inner.Intersect(inside) == inner;
}

// What a control on the land shows of itself: a node's face, or a tavern's house without its glow.
Rect LandMark(const View& view, Object& control) {
  if (!control.name.starts_with("Tavern_")) return Painted(view, *control.Find("Face"));
  Object* house = control.Find("Face/tavern_closed");
  if (!house->active()) house = control.Find("Face/Open/tavern_open");
  return Painted(view, *house);
}

// Opens the map as a win leaves it, gliding to the node that the win opened.
void ReturnToTheMap(Game& game, int stages) {
  for (const int reached : {std::max(stages - 1, 0), stages}) {
    Inventory::UnlockLevel(reached);
    WVKLevel::State().load_main_menu = false;
    LoadScene("_1_WorldMap");
    game.WaitForControl("BuyCoinsButton");
  }
  // Until the chest has come to rest too.
  game.Wait(2.5f);
}

std::string WindowName(Vec2 window) {
  return std::to_string(static_cast<int>(window.x)) + "x" +
         std::to_string(static_cast<int>(window.y));
}

std::string Where(Vec2 window, int stages) {
  return WindowName(window) + ", node " + std::to_string(stages + 1);
}

TEST(MapLayout, EveryNodeHasRoomForTheKnightAndTheMarker) {
  for (int level = 0; level < DBTypes::kLevelRecordCount; ++level) {
    EXPECT_TRUE(WaitingPlacesAt(level).clear) << "node " << level + 1;
  }
}

TEST(MapLayout, NothingCoversANodeTheKnightOrAButton) {
  for (const Vec2 window : kWindows) {
    for (const int stages : {0, 1, 4, 5, 8, 11}) {
      SCOPED_TRACE(Where(window, stages));
      Game game({.start = FrontEnd::kMap, .window = window});
      ReturnToTheMap(game, stages);

      const View view;
      Object& next = *FindObject("Level_" + std::to_string(stages))->parent();
      const Seen knight{"the knight", Painted(view, *next.Find("Fighter"))};
      const Seen marker{"the marker", Painted(view, *next.Find("marker"))};
      const Rect map = WindowRect(*FindObject("Scroller"));
      EXPECT_TRUE(WellWithin(knight.area, map));
      EXPECT_TRUE(WellWithin(marker.area, map));

      std::vector<Seen> seen{knight, marker};
      for (const SeenControl& control : VisibleControls()) {
        const bool on_the_land =
            control.name.starts_with("Level_") || control.name.starts_with("Tavern_");
        const Rect area = on_the_land ? LandMark(view, *FindObject(control.name)) : control.rect;
        if (!area.empty()) seen.push_back({control.name, area});
      }
      const std::string own_node = "Level_" + std::to_string(stages);
      for (auto one = seen.begin(); one != seen.end(); ++one) {
        for (auto other = one + 1; other != seen.end(); ++other) {
          // The marker may stand on its own node.
          if (one->name == marker.name && other->name == own_node) continue;
          EXPECT_TRUE(one->area.Intersect(other->area).empty())
              << one->name << " and " << other->name;
        }
      }
    }
  }
}

TEST(MapLayout, TheTavernShowsBothOfItsPeopleWholeAndTheBubbleLeavesTheKnightFree) {
  for (const Vec2 window : kWindows) {
    SCOPED_TRACE(Where(window, 5));
    Game game({.start = FrontEnd::kMap, .window = window});
    ReturnToTheMap(game, 5);
    game.Tap("Tavern_0");
    game.WaitForControl("ContinueButton");
    game.Wait(1);

    const View view;
    const Rect screen{0, 0, window.x, window.y};
    const Rect knight = Painted(view, *FindObject("_4_Tavern")->Find("Backdrop/Fighter"));
    EXPECT_TRUE(WellWithin(knight, screen));
    EXPECT_TRUE(WellWithin(Painted(view, *FindObject("barkeep")), screen));
    for (const char* other : {"bubble", "CloseButton"}) {
      EXPECT_TRUE(knight.Intersect(Painted(view, *FindObject(other))).empty()) << other;
    }
  }
}

// A screen of either front end, the way to it from the start, and the controls and words that it
// must show. A text or control out of the window is out of sight, so only naming it here misses it.
struct Stop {
  const char* name;
  FrontEnd start;
  void (*reach)(Game&);
  std::vector<std::string> controls;
  std::vector<std::string> texts;
};

void OpenTheMap(Game& game) {
  game.Tap("StartButton");
  game.WaitForControl("BackButton");
}

void FightOnTheMap(Game& game) {
  OpenTheMap(game);
  game.Tap("Level_2");
  game.Tap("ToBattleButton");
  journey::PlayUntil(game, [&game] {
    game.HearOut();
    return journey::IsPlayersTurn(game);
  });
}

void WinOnTheMap(Game& game) {
  FightOnTheMap(game);
  journey::PlayUntil(game, [&game] {
    game.HearOut();
    return game.State()["over"] == true;
  });
  game.WaitForControl("ContinueButton");
}

const Stop kStops[] = {
    {"the main menu",
     FrontEnd::kGame,
     [](Game& game) { game.WaitForControl("PlayButton"); },
     {"PlayButton", "ChangeSkinButton", "NoAdsButton", "SettingButton"},
     {"LEVEL 3"}},
    {"the skins",
     FrontEnd::kGame,
     [](Game& game) { game.Tap("ChangeSkinButton"); },
     {"Card0", "Card1", "BackButton"},
     {"MOTH KNIGHT", "1050"}},
    {"the settings",
     FrontEnd::kGame,
     [](Game& game) { game.Tap("SettingButton"); },
     {"MusicToggle", "SoundToggle", "BackButton"},
     {"SETTINGS", "Music", "Sound"}},
    {"a fight",
     FrontEnd::kGame,
     journey::EnterFight,
     {"SettingButton"},
     {"Level 3", "You", "Gangster Lv.2", "1050"}},
    {"a won fight",
     FrontEnd::kGame,
     [](Game& game) {
       journey::EnterFight(game);
       journey::Win(game);
     },
     {"ContinueButton", "BonusRewardButton"},
     {"LEVEL 3"}},
    {"the title",
     FrontEnd::kMap,
     [](Game& game) { game.WaitForControl("StartButton"); },
     {"StartButton", "OptionsButton", "CreditsButton"},
     {"A small knight. A big appetite.", "Start", "Options", "Credits"}},
    {"the options",
     FrontEnd::kMap,
     [](Game& game) { game.Tap("OptionsButton"); },
     {"LanguageButton", "CloseButton"},
     {"Sound Effects", "Notifications", "Language", "Watch Film"}},
    {"a message box",
     FrontEnd::kMap,
     [](Game& game) {
       game.WaitForControl("StartButton");
       TellPlayer(SaveTrouble::kUnreadable);
     },
     {"CloseButton"},
     {"Damaged save", "The old copy has been kept."}},
    // The map's own words are the numbers on its nodes and its coins.
    {"the map", FrontEnd::kMap, OpenTheMap, {"BackButton", "BuyCoinsButton", "Level_2"}, {}},
    {"the coin shop",
     FrontEnd::kMap,
     [](Game& game) {
       OpenTheMap(game);
       game.Tap("BuyCoinsButton");
     },
     {"Pack0", "Pack3", "CloseButton"},
     {"Coin Shop", "Spare Change", "The Vault", "$19.99"}},
    {"the level's start",
     FrontEnd::kMap,
     [](Game& game) {
       OpenTheMap(game);
       game.Tap("Level_2");
     },
     {"ToBattleButton", "CloseButton"},
     {"Level 3", "To Battle!", "Goals", "Enemies"}},
    {"a fight on the map",
     FrontEnd::kMap,
     FightOnTheMap,
     {"PauseButton"},
     {"Level 3", "You", "Gangster Lv.2"}},
    {"a won fight on the map",
     FrontEnd::kMap,
     WinOnTheMap,
     {"ContinueButton"},
     {"Victory!", "Experience", "OK"}},
};

struct Visit {
  Vec2 window;
  Stop stop;
};

std::vector<Visit> EveryVisit() {
  std::vector<Visit> visits;
  for (const Vec2 window : kWindows) {
    for (const Stop& stop : kStops) visits.push_back({window, stop});
  }
  return visits;
}

void PrintTo(const Visit& visit, std::ostream* out) {
  *out << WindowName(visit.window) << ", " << visit.stop.name;
}

class Screens : public testing::TestWithParam<Visit> {};

TEST_P(Screens, ShowTheirTextsControlsAndFightersWhole) {
  const auto& [window, stop] = GetParam();
  GameSetup setup = journey::Save({journey::kMighty});
  setup.start = stop.start;
  setup.window = window;
  Game game(setup);
  Inventory::UnlockLevel(2);
  game.Restart();
  game.Ads("reward");
  stop.reach(game);
  game.Wait(1.5f);

  const Rect screen{0, 0, window.x, window.y};
  // A text's rectangle is its ink, whole, where a control's is cut to the window: so what the
  // control paints is held instead.
  for (const SeenText& text : VisibleTexts()) {
    EXPECT_EQ(text.rect.Intersect(screen), text.rect) << text.text;
    EXPECT_FALSE(text.overflows) << text.text;
  }
  const View view;
  for (const View::Touchable& touchable : view.touchables()) {
    const auto* control = dynamic_cast<const Control*>(touchable.target.get());
    if (!control || touchable.area.empty() || touchable.alpha < kFaintestSeen) continue;
    const Rect painted = Painted(view, control->object());
    EXPECT_EQ(painted.Intersect(screen), painted) << control->object().name;
  }
  for (const std::string& name : stop.controls) EXPECT_TRUE(game.HasControl(name)) << name;
  for (const std::string& words : stop.texts) EXPECT_TRUE(game.Shows(words)) << words;

  if (game.State()["screen"] != "Game") return;
  EXPECT_TRUE(WellWithin(Painted(view, WVKCharacterHero::Instance()->object()), screen));
  EXPECT_TRUE(WellWithin(Painted(view, WVKLevel::currentlyTargetedEnemy()->object()), screen));
  const auto board = game.State()["board_rect"];
  EXPECT_TRUE(WellWithin({board[0], board[1], board[2], board[3]}, screen));
}

// Such as "TheLevelsStartIn1920x1080".
std::string VisitName(const testing::TestParamInfo<Visit>& info) {
  std::string name;
  bool word_begins = true;
  for (const char letter : std::string_view(info.param.stop.name)) {
    if (std::isalnum(static_cast<unsigned char>(letter))) {
      name += word_begins ? static_cast<char>(std::toupper(letter)) : letter;
    }
    word_begins = letter == ' ';
  }
  return name + "In" + WindowName(info.param.window);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Screens, testing::ValuesIn(EveryVisit()), VisitName);

}  // namespace
}  // namespace lantern

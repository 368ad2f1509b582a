// A node that the land has carried all but wholly under a band of the world map. Scripts are told
// that it is reachable only when a touch at the whole pixel that its rectangle gives them opens it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "journey.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

enum class Band { kTop, kBottom };

constexpr const char* kNode = "Level_6";
const Vec2 kWindows[] = {{540, 960}, {768, 1024}, {1280, 720}};
// How much of the node, in window pixels, stands clear of the band.
const float kClearOfTheBand[] = {0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2.5f};

GameSetup OnTheMap(Vec2 window) {
  GameSetup setup = journey::Save();
  setup.start = FrontEnd::kMap;
  setup.window = window;
  return setup;
}

// With eleven levels won, as the title opens it.
void OpenMap(Game& game) {
  Inventory::UnlockLevel(11);
  game.Restart();
  game.Tap("StartButton");
  game.WaitForControl("BuyCoinsButton");
  // Until the chest has come to rest.
  game.Wait(2.5f);
}

// Scrolls the land so that just so much of the node stands clear of the band.
void Expose(Game& game, Band band, float clear) {
  auto& scroll = *FindObject("Scroller")->Get<ScrollView>();
  const Rect land = WindowRect(scroll.object());
  const auto clear_at = [&](float position) {
    scroll.SetNormalizedPosition(position);
    const Rect node = WindowRect(*FindObject(kNode));
    return band == Band::kTop ? node.max().y - land.y : land.max().y - node.y;
  };
  // The node moves with the land, evenly.
  const float at_start = clear_at(0);
  const float at_end = clear_at(1);
  scroll.SetNormalizedPosition((clear - at_start) / (at_end - at_start));
  // Which brings in the land around it.
  game.Step();
}

struct Told {
  bool reachable = false;
  // Where the rectangle that a script is told of says to touch it, if anywhere.
  std::optional<Vec2> pixel;
};

// As a script reads `view`.
Told Read(Game& game) {
  const Game::Json view = game.Command("view");
  for (const auto& control : view["controls"]) {
    if (control["name"] != kNode) continue;
    const auto side = [&control](int index) { return control["rect"][index].get<int>(); };
    Told told{.reachable = control["reachable"].get<bool>()};
    if (side(2) > 0 && side(3) > 0) told.pixel = Vec2(side(0) + side(2) / 2, side(1) + side(3) / 2);
    return told;
  }
  return {};
}

std::string Case(Vec2 window, Band band, float clear) {
  return std::to_string(static_cast<int>(window.x)) + "x" +
         std::to_string(static_cast<int>(window.y)) +
         (band == Band::kTop ? ", top band, " : ", bottom band, ") + std::to_string(clear) +
         " pixels clear";
}

TEST(MapReach, ANodeUnderABandIsReachableExactlyWhereItsTouchPixelOpensIt) {
  for (const Vec2 window : kWindows) {
    Game game(OnTheMap(window));
    OpenMap(game);
    for (const Band band : {Band::kTop, Band::kBottom}) {
      for (const float clear : kClearOfTheBand) {
        SCOPED_TRACE(Case(window, band, clear));
        Expose(game, band, clear);
        const Told told = Read(game);
        // Nothing of it to touch; or two whole rows, one of which the pixel is bound to fall in.
        if (clear == 0 || clear >= 2) {
          EXPECT_EQ(told.reachable, clear >= 2);
        }
        if (!told.pixel) {
          EXPECT_FALSE(told.reachable) << "with no height, or no width";
          continue;
        }

        game.TapAt(*told.pixel);
        const bool opened = game.StepUntil([&] { return game.HasControl("ToBattleButton"); }, 1);
        EXPECT_EQ(opened, told.reachable)
            << "touched at " << told.pixel->x << ", " << told.pixel->y;
        if (!opened) continue;
        game.Tap("CloseButton");
        game.WaitForControl("BuyCoinsButton");
      }
    }
  }
}

}  // namespace
}  // namespace lantern

/*
 * Checks the two separate ways in which a tile drops out of play. The first is its activity state,
 * changed by direct calls or by board events and tested from a table of cases. The second is the
 * alpha fade for kinds that do not fit, which leaves the tile unselectable while it is faded.
 */
#include <functional>

#include "board_fixture.h"
#include "core/events.h"
#include "engine/image.h"

namespace lantern {
namespace {

using enum eTileActiveState;

using TileActivity = BoardFixture;

// This is the cell that "2_3" names in the cases below, while {1, 1} appears in none of the
// strings.
constexpr MPosition kNamed{2, 3};
constexpr MPosition kUnnamed{1, 1};

// Whether the tile shows that it can be played: its full size and colour.
bool LooksPlayable(const WVKTile& tile) {
  // Compares the scale exactly, so it gives a sound answer only once any change of size has
  // finished.
  return tile.tile_icon->object().scale == tile.originScale && !tile.tile_icon->greyed;
}

TEST_F(TileActivity, ChangesOnlyAsItsTableAllows) {
  // A case forces the tile into one state, acts on it and names the state it must end in. The
  // action either calls the tile or raises an event for the whole board, in which case it ignores
  // its argument.
  struct Case {
    const char* what;
    MPosition cell;
    eTileActiveState before;
    std::function<void(WVKTile&)> act;
    eTileActiveState after;
  };
  // SetTileState lets Inactive become either other state and Active become only Inactive, while
  // OverrideInactive stays put. Leaving OverrideInactive takes ForceTileState or one of the events
  // that override it. Naming a tile in OnOverrideTileFades follows the same rule, so a tile that
  // is already active stays active.
  const Case kCases[] = {
      {"a waking tile", kNamed, Inactive, [](WVKTile& tile) { tile.SetTileState(Active); }, Active},
      {"a tile kept for the tutorial", kNamed, Inactive,
       [](WVKTile& tile) { tile.SetTileState(OverrideInactive); }, OverrideInactive},
      {"a resting tile", kNamed, Active, [](WVKTile& tile) { tile.SetTileState(Inactive); },
       Inactive},
      {"an active tile cannot be kept", kNamed, Active,
       [](WVKTile& tile) { tile.SetTileState(OverrideInactive); }, Active},
      {"a kept tile ignores a rest", kNamed, OverrideInactive,
       [](WVKTile& tile) { tile.SetTileState(Inactive); }, OverrideInactive},
      {"a kept tile ignores a wake", kNamed, OverrideInactive,
       [](WVKTile& tile) { tile.SetTileState(Active); }, OverrideInactive},
      {"forcing ignores what was", kNamed, OverrideInactive,
       [](WVKTile& tile) { tile.ForceTileState(Inactive); }, Inactive},
      {"a kept tile ignores the board's disable", kNamed, OverrideInactive,
       [](WVKTile&) { WVKEvents::OnEnableTiles(false); }, OverrideInactive},
      {"a kept tile ignores the board's enable", kNamed, OverrideInactive,
       [](WVKTile&) { WVKEvents::OnEnableTiles(true); }, OverrideInactive},
      {"a kept tile yields to a forced disable", kNamed, OverrideInactive,
       [](WVKTile&) { WVKEvents::OnForceEnableTiles(false); }, Inactive},
      {"a kept tile yields to the end of a move", kNamed, OverrideInactive,
       [](WVKTile&) { WVKEvents::OnRevertFromOverride(Inactive); }, Inactive},
      {"clearing the override with 1 wakes", kNamed, Inactive,
       [](WVKTile&) { WVKEvents::OnClearOverrideTiles("1"); }, Active},
      {"clearing it with anything else rests", kNamed, Active,
       [](WVKTile&) { WVKEvents::OnClearOverrideTiles(""); }, Inactive},
      {"a named tile is kept", kNamed, Inactive,
       [](WVKTile&) { WVKEvents::OnOverrideTileFades("2_3|4_5"); }, OverrideInactive},
      {"an active named tile is not", kNamed, Active,
       [](WVKTile&) { WVKEvents::OnOverrideTileFades("2_3|4_5"); }, Active},
      {"an unnamed tile is not", kUnnamed, Inactive,
       [](WVKTile&) { WVKEvents::OnOverrideTileFades("2_3|4_5"); }, Inactive},
      {"no names keep nothing", kNamed, Inactive,
       [](WVKTile&) { WVKEvents::OnOverrideTileFades(""); }, Inactive},
  };

  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    // The board's watchdog would wake every tile in the middle of a case.
    Board().acceptOverrideBugFreezeTimer = 0;
    WVKTile& tile = TileAt(test.cell);
    // Forcing skips the rules under test, so the starting state does not depend on what the tile
    // was before. The wait lets its looks catch up before the action.
    tile.ForceTileState(test.before);
    game.Wait(0.2f);
    test.act(tile);
    game.Wait(0.2f);
    EXPECT_EQ(tile.CurrentTileState(), test.after);
    // A tile in OverrideInactive keeps its full size and colour, so only Inactive looks out of
    // play.
    EXPECT_EQ(LooksPlayable(tile), test.after != Inactive);
  }
}

TEST_F(TileActivity, AnOutOfPlayKindFadesToHalfAndBackInAnEighthOfASecond) {
  WVKTile& tile = TileAt({0, 0});
  // -1 fades out and 1 fades in. Half the alpha goes in 0.125 seconds, so an even fade stands at
  // about 0.6 after the first 0.1.
  tile.StartAlphaFade(-1);
  game.Wait(0.1f);
  EXPECT_GT(tile.Alpha(), 0.5f);
  EXPECT_LT(tile.Alpha(), 1);
  game.Wait(0.025f);
  EXPECT_EQ(tile.Alpha(), 0.5f);
  EXPECT_FALSE(tile.isSelectable());

  // Half is the floor: more time must not take the tile any lower.
  game.Wait(0.5f);
  EXPECT_EQ(tile.Alpha(), 0.5f);
  tile.StartAlphaFade(1);
  game.Wait(0.125f);
  EXPECT_EQ(tile.Alpha(), 1);
  EXPECT_TRUE(tile.isSelectable());
}

}  // namespace
}  // namespace lantern

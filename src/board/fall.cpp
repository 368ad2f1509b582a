// Closes the gaps after a destruction. The grid changes at once, and the tiles then travel to their
// new cells; a gap that no tile can reach stays empty, with its tile in the pool.
#include <algorithm>

#include "board/board_state.h"
#include "board/tile.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/time.h"
#include "level/level.h"

namespace lantern::BOARD {
namespace {

using enum BoardState;
using Panel = WVKJewelsPanel;

// After more refills than this the board stops waiting for tiles to slide by themselves.
constexpr int kMostPlainRefills = 14;

// The tile that drops into that cell: the one above, or one from beside a fixed tile above.
// Null when there is none, or when the cell is not empty.
WVKTile* TileToFill(int col, int row) {
  WVKTile* above = Panel::GetTileAt(col, row - 1);
  if (Panel::GetTileAt(col, row) || !above) return nullptr;
  for (WVKTile* tile : {above, above->tileBefore(), above->tileAfter()}) {
    if (tile && !tile->isFixed()) return tile;
  }
  return nullptr;
}

int GapsAtTop(int col) {
  int gaps = 0;
  while (gaps < Panel::rows && !Panel::GetTileAt(col, gaps)) ++gaps;
  return gaps;
}

// From the bottom up, so that a gap climbs its whole column. True when a gap moved or is at the
// top.
bool RaiseGaps() {
  bool changed = false;
  for (int row = Panel::rows - 1; row >= 0; --row) {
    for (int col = 0; col < Panel::cols; ++col) {
      if (const WVKTile* tile = TileToFill(col, row)) {
        changed |= Panel::SwapTiles(col, row, tile->grid_index_col, tile->grid_index_row);
      } else if (row == 0 && GapsAtTop(col) > 0) {
        changed = true;
      }
    }
  }
  return changed;
}

bool AGapCanClose() {
  for (int col = 0; col < Panel::cols; ++col) {
    if (GapsAtTop(col) > 0) return true;
    for (int row = 1; row < Panel::rows; ++row) {
      if (TileToFill(col, row)) return true;
    }
  }
  return false;
}

// Gives every tile its turn, from the bottom row up. True when `moves` held for any of them.
template <typename Moves>
bool AnyTileMoves(Moves moves) {
  bool any = false;
  for (int row = Panel::rows - 1; row >= 0; --row) {
    for (int col = 0; col < Panel::cols; ++col) {
      WVKTile* tile = Panel::GetTileAt(col, row);
      if (tile && moves(*tile)) any = true;
    }
  }
  return any;
}

}  // namespace

void WVKBOARDSTATE::OnSetState_MOVE_EMPTY_TILES_UP() {
  doneApplyingGravity = false;
  int passes = 0;
  while (passes < cols && RaiseGaps()) ++passes;
  SetState(passes > 0 ? CALCULATE_NEW_TILES : DROP_TILES);
}

void WVKBOARDSTATE::OnSetState_CALCULATE_NEW_TILES() {
  for (int col = 0; col < cols; ++col) {
    const int gaps = GapsAtTop(col);
    for (int row = 0; row < gaps; ++row) {
      WVKTile& tile = *emptyTiles().at(0);
      emptyTiles().erase(emptyTiles().begin());
      grid()[col][row] = tile;
      tile.SetTileGridPosition(col, row);
      tile.object().anchored_position = getPositionOfGridLocation(col, row - gaps);
      tile.isLocked = false;
      tile.tile_type = &WVKLevel::getRandomTile();
      tile.Refresh();
      OverlayPowerupDisplay(&tile);
    }
  }
  ++tile_drop_mode_counter;
  SetState(DROP_TILES);
}

void WVKBOARDSTATE::DoState_DROP_TILES() {
  doneApplyingGravity = !AnyTileMoves([](WVKTile& tile) { return !tile.ApplyGravity(); });
  if (!doneApplyingGravity) return Accelerate();

  // New tiles slide under obstacles as they land, but a gap under a bomb needs another pass.
  if (std::exchange(force_redo_move_tiles_up(), false) || AGapCanClose()) {
    SetState(MOVE_EMPTY_TILES_UP);
  } else {
    SetState(tile_drop_mode_counter <= kMostPlainRefills ? PRE_TILES_SETTLING : SLIDE_TILES);
  }
}

void WVKBOARDSTATE::Accelerate() {
  const float gravity = DB::GAMEDATA()[0].Gravity;
  for (int col = 0; col < cols; ++col) {
    if (colDelay[col] > 0) {
      colDelay[col] -= Time::Delta();
    } else if (speedForEachStack[col] < 2.5f * gravity) {
      speedForEachStack[col] += Time::Delta() * 9.8f * gravity;
    }
  }
}

void WVKBOARDSTATE::OnSetState_SLIDE_TILES() {
  const bool slid = AnyTileMoves([](WVKTile& tile) {
    return tile.isOrdinary() &&
           tile.checkForDiagonalFall(tile.grid_index_col, tile.grid_index_row, true);
  });
  SetState(slid || AGapCanClose() ? MOVE_EMPTY_TILES_UP : TEST_DROP_TILES);
}

void WVKBOARDSTATE::OnSetState_TEST_DROP_TILES() {
  const bool fall_again = tile_drop_mode_counter <= kMostPlainRefills && AGapCanClose();
  SetState(fall_again ? MOVE_EMPTY_TILES_UP : PRE_TILES_SETTLING);
}

Routine WVKBOARDSTATE::PrepareToSettle() {
  WVKEvents::OnUpdateTileTimer();
  co_await NextFrame();
  if (std::exchange(force_redo_move_tiles_up(), false)) {
    SetState(MOVE_EMPTY_TILES_UP);
  } else {
    DropChain();
    wait_for_destroy.clear();
    SetState(TILES_SETTLED);
  }
}

void WVKBOARDSTATE::OnSetState_TILES_SETTLED() {
  WVKEvents::OnTilesHaveSettled();
  speedForEachStack.fill(DB::GAMEDATA()[0].InitialSpeed);
  tile_drop_mode_counter = 0;
  contact_top_section = true;
  SetState(IDLE);
}

}  // namespace lantern::BOARD

// A tile's way into its cell, one step to a frame. The grid already holds it there.
#include "board/board_state.h"
#include "board/tile.h"
#include "engine/animator.h"
#include "engine/time.h"

namespace lantern {
namespace {

using BOARD::WVKBOARDSTATE;

bool ColumnWaits(int col) { return WVKBOARDSTATE::Instance()->colDelay[col] > 0; }

}  // namespace

// Moves the tile by one frame and tells whether it is at rest, a result that isLocked keeps as
// well. Tiles that are not ordinary, and those still waiting out fallDelay, count as at rest.
bool WVKTile::ApplyGravity() {
  if (!isOrdinary()) return isLocked = true;
  if (fallDelay > 0) {
    fallDelay -= Time::Delta();
    return isLocked = true;
  }
  const Vec2 destination = CellPosition();
  const float step = Time::Delta() * WVKBOARDSTATE::Instance()->speedForEachStack[grid_index_col];
  // Each move is made before the results are joined. Calling them inside the && would hold back
  // the sideways moves until the drop was over.
  const bool down = DropDownTo(destination, step);
  const bool left = MoveLeftTo(destination, step);
  const bool right = MoveRightTo(destination, step);
  return isLocked = down && left && right;
}

bool WVKTile::DropDownTo(Vec2 destination, float decrement) {
  float& y = object().anchored_position.y;
  // More than a step remains. From 110 to 100 with a step of 5, the first frame reaches 105 and
  // the second goes on to the landing below.
  if (destination.y < y - decrement) {
    if (grid_index_row >= 0 && !ColumnWaits(grid_index_col)) y -= decrement;
    return false;
  }
  if (destination.y < y) {
    // Asked just before landing. If the tile can slide past an obstacle it has a new cell by now,
    // so it keeps falling and another pass over the grid is requested.
    if (checkForDiagonalFall(grid_index_col, grid_index_row, false)) {
      WVKBOARDSTATE::force_redo_move_tiles_up() = true;
      return false;
    }
    y = destination.y;
    isLocked = true;
    WVKBOARDSTATE::Instance()->shake = 1;
    wvktile_anim->Play("Land");
    if (grid_index_row < WVKJewelsPanel::rows - 1) PlayDust();
  }
  y = destination.y;
  return true;
}

bool WVKTile::MoveLeftTo(Vec2 destination, float decrement) {
  return MoveSidewaysTo(destination.x, -1, decrement);
}

bool WVKTile::MoveRightTo(Vec2 destination, float decrement) {
  return MoveSidewaysTo(destination.x, 1, decrement);
}

bool WVKTile::MoveSidewaysTo(float destination, float direction, float step) {
  float& x = object().anchored_position.x;
  // Negative when the cell lies the other way, which counts as arrived. From x 40 to 100, the left
  // move is done at once and the right one has 60 to go.
  const float way_to_go = (destination - x) * direction;
  if (way_to_go > step) {
    if (grid_index_row < 0 || !ColumnWaits(grid_index_col)) x += direction * step;
    return false;
  }
  if (way_to_go > 0) {
    x = destination;
    WVKBOARDSTATE::Instance()->shake = 1;
  }
  return true;
}

// Moves the tile to the empty cell below an obstacle beside it, trying the left side first. A tile
// at column 2, row 3 goes to column 1, row 4 if column 1 has an obstacle in row 3 and nothing
// under it.
bool WVKTile::checkForDiagonalFall(int col, int row, bool override_lock) {
  if (row >= WVKJewelsPanel::rows - 1 || (isLocked && !override_lock)) return false;
  for (const int side : {col - 1, col + 1}) {
    const WVKTile* beside = WVKJewelsPanel::GetTileAt(side, row);
    if (!beside || !beside->isObstacle() || WVKJewelsPanel::GetTileAt(side, row + 1)) continue;
    WVKJewelsPanel::swapTilePositions(col, row, side, row + 1);
    RawMoveUp(col, row);
    return true;
  }
  return false;
}

// Lifts the gap at the given cell by swapping it with the tile above, again and again, until it
// meets an empty cell or a fixed tile. A gap in row 3 under tiles in rows 2 and 1 ends in row 1
// when row 0 is empty.
void WVKTile::RawMoveUp(int col, int row) {
  for (int above = row - 1; above >= 0; --above) {
    const WVKTile* tile = WVKJewelsPanel::GetTileAt(col, above);
    // A bomb stops the gap too: it never travels, so it would be left standing beside its cell.
    if (!tile || tile->isFixed()) return;
    WVKJewelsPanel::SwapTiles(col, above + 1, col, above);
  }
}

}  // namespace lantern

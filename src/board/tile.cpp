/*
 * Keeps a piece's place, answers what can be done with it and takes it off the board. Start
 * subscribes the tile to the board's events and passes touches to WVKBOARDSTATE. Neighbours are
 * looked up in the panel's static grid from the tile's own indices, so indices and grid must
 * agree. A destroyed piece goes through RemoveFromBoard, which empties its cell and puts the same
 * tile in the pool for reuse.
 */
#include "board/tile.h"

#include <algorithm>
#include <cstdlib>

#include "board/board_state.h"
#include "board/cell.h"
#include "board/tile_overlays.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/image.h"

namespace lantern {

using BOARD::WVKBOARDSTATE;
using Type = DBTypes::TILES::eTileType;

WVKTile::WVKTile() {
  using enum eTileActiveState;
  // The states are registered before one is set, so CurrentTileState has an answer even before
  // Start.
  for (const auto state : {Active, Inactive, OverrideInactive}) tile_state.AddState(state, {});
  tile_state.SetState(Active);
}

void WVKTile::Start() {
  const auto events = WVKEvents::Instance();
  events->onEnableTiles.Add(this, &WVKTile::OnEnableTiles);
  events->onForceEnableTiles.Add(this, &WVKTile::OnForceEnableTiles);
  events->onOverrideTileFades.Add(this, &WVKTile::OnOverrideTileFades);
  events->onClearOverrideTiles.Add(this, &WVKTile::OnClearOverrideTiles);
  events->onRevertFromOverride.Add(this, &WVKTile::OnRevertFromOverride);
  events->onTileSelectionVerify.Add(this, &WVKTile::ValidateSelectedAnimator);

  collider->onPointerDown.Add(this, [this] {
    // Set first, so that OnPointerDown already finds it true.
    WVKBOARDSTATE::Instance()->touching = true;
    WVKBOARDSTATE::Instance()->OnPointerDown(*this);
  });
  collider->onPointerEnter.Add(this, [this] { WVKBOARDSTATE::Instance()->OnPointerEnter(*this); });

  originScale = tile_icon->object().scale;
  SetTileState(eTileActiveState::Inactive);
}

bool WVKTile::isObstacle() const { return tile_type && tile_type->TileType == Type::OBSTACTLE; }

bool WVKTile::isOrdinary() const { return tile_type && tile_type->TileType == Type::NORMAL; }

bool WVKTile::isMultiplier() const { return tile_type && tile_type->ID.starts_with('x'); }

// A snack with an infectionLevel above 0 is not fixed, although canMove refuses it.
bool WVKTile::isFixed() const {
  return isObstacle() || (tile_type && tile_type->TileType == Type::SPECIAL);
}

bool WVKTile::isSelectable() const {
  // A tile that is faded, even slightly, cannot be selected.
  return current_alpha >= 1 && infectionLevel <= 0 &&
         (isOrdinary() || tile_type->TileType == Type::SPECIAL);
}

bool WVKTile::isDestroyable() const { return infectionLevel == 0 && isOrdinary(); }

bool WVKTile::canMove() const {
  return infectionLevel <= 0 && !isObstacle() && !Is(DB::TILES().EMPTY());
}

bool WVKTile::isSettled() const {
  const Vec2 offset = object().anchored_position - CellPosition();
  // Compares the squared distance, which needs no root: 1e-10 means within 0.00001 units of the
  // cell.
  return glm::dot(offset, offset) < 1e-10f;
}

std::string WVKTile::ToString() const {
  return DescribeTile(object().name, tile_type ? tile_type->ID : "", grid_index_col,
                      grid_index_row);
}

void WVKTile::SetTileGridPosition(int gridPosX, int gridPosY) {
  grid_index_col = gridPosX;
  grid_index_row = gridPosY;
  object().name = TileName(gridPosX, gridPosY);
}

Vec2 WVKTile::CellPosition() const {
  return WVKJewelsPanel::getPositionOfGridLocation(grid_index_col, grid_index_row);
}

Vec3 WVKTile::WorldCentre() const {
  // The 1 in the last place makes the matrix apply its translation too.
  return Vec3(object().LocalToWorld() * Vec4(object().LocalRect().centre(), 0, 1));
}

WVKTile* WVKTile::Neighbour(int columns_right, int rows_down) const {
  return WVKJewelsPanel::GetTileAt(grid_index_col + columns_right, grid_index_row + rows_down);
}

std::vector<WVKTile*> WVKTile::SurroundingTiles() const {
  // The order decides ties in LowestSurroundingClue.
  std::vector<WVKTile*> tiles = {tileAboveLeft(), tileAbove(),     tileAboveRight(),
                                 tileBefore(),    tileAfter(),     tileBelowLeft(),
                                 tileBelow(),     tileBelowRight()};
  std::erase_if(tiles, [](const WVKTile* tile) { return !tile || tile->isObstacle(); });
  return tiles;
}

bool WVKTile::Touches(const WVKTile& other) const {
  // Diagonals count: (2,3) touches (3,4) but not (4,3).
  return &other != this && std::abs(other.grid_index_col - grid_index_col) <= 1 &&
         std::abs(other.grid_index_row - grid_index_row) <= 1;
}

WVKTile* WVKTile::LowestSurroundingClue(const TileList& list) const {
  WVKTile* lowest = nullptr;
  for (WVKTile* tile : SurroundingTiles()) {
    if (!Holds(list, *tile) || tile->clue_counter < 1 || tile->clue_counter > 8) continue;
    // The strict comparison keeps the earlier tile on a tie: of counters 5, 2 and 2, the second
    // tile wins.
    if (!lowest || tile->clue_counter < lowest->clue_counter) lowest = tile;
  }
  return lowest;
}

void WVKTile::reset() {
  tile_type = &DB::TILES().EMPTY();
  ClearInfection();
  // Comes last, so that it draws the cleared fields.
  Refresh();
}

void WVKTile::ClearInfection() {
  current_alpha = 1;
  infectionLevel = 0;
}

void WVKTile::decreaseInfectionLevel() {
  // A rock at level 3 cracks at 2 and 1 and leaves the board on the third hit.
  if (--infectionLevel > 0) {
    PlayEffect(cracked_prefab);
    wvktile_anim->Play("Jolt");
  } else {
    RemoveFromBoard();
  }
}

void WVKTile::RemoveFromBoard() {
  reset();
  // A tile pooled twice could be handed to two cells, so one already waiting is not added again.
  if (!Holds(WVKJewelsPanel::emptyTiles(), *this)) WVKJewelsPanel::emptyTiles().push_back(this);
  // reset leaves the indices alone, so they still name the cell to empty.
  WVKJewelsPanel::grid()[grid_index_col][grid_index_row] = nullptr;
  if (special_effect) UITileSpecialEffectManager::Repool(*special_effect);
}

}  // namespace lantern

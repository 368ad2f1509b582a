/*
 * Draws one editor tile and hands its clicks to the manager. SelectTile sets the icon from the
 * kind it is given, then SetTileBG adds ice and background from the stored tile_type and
 * infectionLevel. Refresh passes the stored kind, so the two agree; after changing either field,
 * call it to bring the picture up to date.
 */
#include "board/cell.h"
#include "board/layout_editor.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/text.h"

namespace lantern {
namespace {

using Type = DBTypes::TILES::eTileType;

// How much smaller than its cell a kind is drawn.
Vec2 BodyInset(std::string_view id) {
  if (id == "AREA_BLAST") return {-19, -12};
  if (id == "COL_BLAST" || id == "ROW_BLAST") return {-5, -5};
  return {-8, -8};
}

}  // namespace

void WVKTileEditor::Start() {
  collider->onPointerDown.Add(this, [this] {
    WVKTileEditorManager::Instance()->UpdateTile(grid_index_row, grid_index_col);
  });
}

bool WVKTileEditor::isObstacle() const {
  return tile_type && tile_type->TileType == Type::OBSTACTLE;
}

bool WVKTileEditor::isSelectable() const {
  return infectionLevel <= 0 && tile_type &&
         (tile_type->TileType == Type::NORMAL || tile_type->TileType == Type::SPECIAL);
}

bool WVKTileEditor::canMove() const {
  return infectionLevel <= 0 && !isObstacle() && tile_type != &DB::TILES().EMPTY();
}

std::string WVKTileEditor::ToString() const {
  return DescribeTile(object().name, tile_type ? tile_type->ID : "", grid_index_col,
                      grid_index_row);
}

void WVKTileEditor::SetTileGridPosition(int gridPosX, int gridPosY) {
  // UpdateTile finds the clicked tile by these indices, so they must match its cell in the grid.
  grid_index_col = gridPosX;
  grid_index_row = gridPosY;
  object().name = TileName(gridPosX, gridPosY);
}

void WVKTileEditor::SelectTile(const DBTypes::TILES* kind) {
  // Without a kind the earlier picture stays.
  if (!kind) return;
  const bool has_icon = kind->TileType == Type::NORMAL || kind->TileType == Type::SPECIAL;
  tile_icon->object().SetActive(has_icon);
  if (has_icon) {
    icon_animator->Play(kind->ID);
    body->size = BodyInset(kind->ID);
  }
  SetTileBG();
}

void WVKTileEditor::SetTileBG() {
  tile_ice->object().SetActive(infectionLevel > 0);
  tile_bg->SetEnabled(isObstacle());
  if (!isObstacle()) return;
  // Level 1 uses sprite 0 and level 4 sprite 3; at() throws for a level outside the list.
  tile_bg->sprite = tile_type == &DB::TILES().SOFTROCK() ? soft_rock_sprites.at(infectionLevel - 1)
                                                         : granite_block_tile;
  // SelectTile may have just lit the icon for a snack it was asked to show; a stored obstacle
  // hides it again.
  tile_icon->object().SetActive(false);
}

void WVKTileEditor::SetNukeValue(int value) {
  nuke_countdown = value;
  nuke_timer_text->text = std::to_string(value);
}

}  // namespace lantern

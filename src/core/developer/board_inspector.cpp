/*
 * Reads tiles from the jewels panel and describes them as text, either one cell on screen or the
 * whole board in the log. The sliders are the single source for the cell on screen: choosing a
 * tile moves them first and then reads the board through them.
 */
#include "core/developer/board_inspector.h"

#include <fmt/core.h>

#include "board/jewels_panel.h"
#include "board/tile.h"
#include "core/utils.h"
#include "data/tiles.h"
#include "engine/controls.h"
#include "engine/text.h"

namespace lantern {
namespace {

std::string Describe(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

// "NULL" stands both for a cell without a tile and for a tile without a type. A tile found at
// (2,3) that stores column 4 and row 3 gets " SET[4,3]" after its entry.
std::string DescribeCell(int column, int row) {
  const WVKTile* tile = WVKJewelsPanel::GetTileAt(column, row);
  std::string entry = fmt::format("({},{}) {}", column, row,
                                  tile && tile->tile_type ? tile->tile_type->ID : "NULL");
  if (tile && (tile->grid_index_col != column || tile->grid_index_row != row)) {
    entry += fmt::format(" SET[{},{}]", tile->grid_index_col, tile->grid_index_row);
  }
  return entry;
}

}  // namespace

void Debugging::GetTile() {
  // The cast drops the fraction, so a slider at 2.9 means column 2.
  const WVKTile* tile = WVKJewelsPanel::GetTileAt(static_cast<int>(slider_col->value()),
                                                  static_cast<int>(slider_row->value()));
  text->text = tile ? fmt::format("{}\n{} {}", tile->ToString(), Describe(tile->CellPosition()),
                                  Describe(tile->object().anchored_position))
                    : "";
}

void Debugging::SetTile(const WVKTile& tile) {
  slider_col->SetValue(static_cast<float>(tile.grid_index_col));
  slider_row->SetValue(static_cast<float>(tile.grid_index_row));
  // Reads the cell back from the board, so the text shows what the panel holds there, which need
  // not be the tile passed in.
  GetTile();
}

void Debugging::PrintTiles() {
  // One log line for each row, with the columns running from left to right.
  for (int row = 0; row < WVKJewelsPanel::rows; ++row) {
    std::string line;
    for (int column = 0; column < WVKJewelsPanel::cols; ++column) {
      line += DescribeCell(column, row) + " ";
    }
    Utils::Log(line);
  }
}

}  // namespace lantern

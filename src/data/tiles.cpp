/*
 * Fills the two board sheets with rows that stand in the code. The header's accessors pick rows by
 * position, so both lists must keep their order: CAKE() reads index 7, the eighth tile row. A new
 * row belongs at the end, since one put in earlier would shift the accessors after it.
 */
#include "data/tiles.h"

namespace lantern::DBTypes {
namespace {

using enum TILES::eTileType;

std::vector<TILES> TileRows() {
  // clang-format off
  return {
      {"EMPTY", -1, EMPTY},
      {"SOLID", -1, OBSTACTLE},
      {"SOFTROCK", 3, OBSTACTLE},
      {"CANDY", 1, NORMAL},
      {"COCA", 1, NORMAL},
      {"POTATOFIRING", 1, NORMAL},
      {"CHEESE", 1, NORMAL},
      {"CAKE", 1, NORMAL},
      {"x3", 1, NORMAL},
      {"x4", 1, NORMAL},
      {"x5", 1, NORMAL},
      {"BOMB", 1, SPECIAL},
  };
  // clang-format on
}

std::vector<POWERTILES> PowerTileRows() {
  // clang-format off
  return {
      {"AREA_BLAST", 50, "ANY"},
      {"ROW_COL_BLAST", 7, "ANY"},
      {"ROW_BLAST", 50, "ANY"},
      {"COL_BLAST", 50, "ANY"},
  };
  // clang-format on
}

}  // namespace

SheetTILES::SheetTILES()
    : KeyedSheet(kFirstExport, {"string ID", "int DestroyIn", "enum TileType"}, TileRows()) {}

SheetPOWERTILES::SheetPOWERTILES()
    : KeyedSheet(kFirstExport, {"string ID", "int TilesRequired", "string TileType"},
                 PowerTileRows()) {}

}  // namespace lantern::DBTypes

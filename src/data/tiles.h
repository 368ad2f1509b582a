// The kinds of board cell. Every tile on the board points at one row of the tile table.
#pragma once

#include <string>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct TILES {
  // Only NORMAL tiles can join a chain.
  enum class eTileType { EMPTY, OBSTACTLE, NORMAL, SPECIAL };

  std::string ID;  // The multipliers' ids are in small letters: "x3".
  int DestroyIn = 0;
  eTileType TileType = eTileType::EMPTY;
};

class SheetTILES : public KeyedSheet<TILES, &TILES::ID> {
 public:
  SheetTILES();

  TILES& EMPTY() { return _rows[0]; }
  TILES& SOLID() { return _rows[1]; }
  TILES& SOFTROCK() { return _rows[2]; }
  TILES& CANDY() { return _rows[3]; }
  TILES& COCA() { return _rows[4]; }
  TILES& POTATOFIRING() { return _rows[5]; }
  TILES& CHEESE() { return _rows[6]; }
  TILES& CAKE() { return _rows[7]; }
  TILES& X3() { return _rows[8]; }
  TILES& X4() { return _rows[9]; }
  TILES& X5() { return _rows[10]; }
  TILES& BOMB() { return _rows[11]; }
};

// A kind of blast, with the chain length that would earn it.
struct POWERTILES {
  std::string ID;
  int TilesRequired = 0;
  std::string TileType;
};

class SheetPOWERTILES : public KeyedSheet<POWERTILES, &POWERTILES::ID> {
 public:
  SheetPOWERTILES();

  POWERTILES& AREA_BLAST() { return _rows[0]; }
  POWERTILES& ROW_COL_BLAST() { return _rows[1]; }
  POWERTILES& ROW_BLAST() { return _rows[2]; }
  POWERTILES& COL_BLAST() { return _rows[3]; }
};

}  // namespace lantern::DBTypes

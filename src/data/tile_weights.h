// How often each kind of tile drops onto the board.
#pragma once

#include <string>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct TILESETS {
  std::string ID;
  int Cheese = 0;
  int Candy = 0;
  int PotatoFiring = 0;
  int Coca = 0;
  int Cake = 0;
  int x3 = 0;
  int x4 = 0;
  int x5 = 0;
  int Bomb = 0;
  float Total = 0;
};

class SheetTILESETS : public KeyedSheet<TILESETS, &TILESETS::ID> {
 public:
  SheetTILESETS();

  TILESETS& DEFAULT() { return _rows[0]; }
};

}  // namespace lantern::DBTypes

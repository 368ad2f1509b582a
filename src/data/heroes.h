// The hero's skins. The chosen skin is stored as a row position, so rows keep their order.
#pragma once

#include <string>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct HEROES {
  std::string ID;
  // Names the hero's object. The player reads Skins::ShownName, since some of these names are
  // other people's characters.
  std::string Name;
  std::string Prefab;  // The template under "Heroes/".
  int UtilIndex = 0;   // Picks the attack animation and the hit effects.
};

class SheetHEROES : public KeyedSheet<HEROES, &HEROES::ID> {
 public:
  SheetHEROES();

  HEROES& BATMAN() { return _rows[0]; }
  HEROES& GOKU() { return _rows[1]; }
  HEROES& JOKER() { return _rows[3]; }
  HEROES& SUPERMAN() { return _rows[6]; }
};

}  // namespace lantern::DBTypes

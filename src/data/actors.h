// The characters of the game's world. The dialogue table names its speakers by these ids.
#pragma once

#include <string>

#include "data/sheet.h"

namespace lantern::DBTypes {

// One character per row, and a sheet that reaches the rows in two ways: by ActorID through
// KeyedSheet, or through a named accessor that indexes a fixed position. The accessors never
// compare ids, so they are right only while the rows in actors.cpp keep their order. Both the
// struct's field order and the row order are therefore part of the contract with that table.
struct ACTORS {
  std::string ActorID;
  // Not unique: three pairs of rows share a name, so it cannot serve as a key.
  std::string Name;
  // Repeats the name in all but four rows: HERO, MRH, REDBEARD and SHAMUS.
  std::string Description;
  std::string avatar;  // The path of the character's template, where it has one.
};

// The second template argument picks the field that serves as the key, so ids must stay distinct.
class SheetACTORS : public KeyedSheet<ACTORS, &ACTORS::ActorID> {
 public:
  SheetACTORS();

  // The accessors return a reference into the sheet itself, so a write through one changes the row
  // for all later readers.
  ACTORS& ALIENQUEEN() { return _rows[0]; }
  ACTORS& ANGRYBIRD() { return _rows[1]; }
  ACTORS& ARM() { return _rows[2]; }
  ACTORS& BALROG() { return _rows[3]; }
  // A different row from BARKEEP at position 61, though both are named "Barkeep".
  ACTORS& BARK() { return _rows[4]; }
  ACTORS& SPIDERBOSS() { return _rows[5]; }
  ACTORS& BLOB() { return _rows[6]; }
  ACTORS& CRYSTALGOLEM() { return _rows[7]; }
  ACTORS& DRAGON() { return _rows[8]; }
  ACTORS& DWARF() { return _rows[9]; }
  ACTORS& FIREBEAST() { return _rows[10]; }
  ACTORS& FIREBEHOLDER() { return _rows[11]; }
  ACTORS& FIREFLY() { return _rows[12]; }
  ACTORS& FIREIMP() { return _rows[13]; }
  ACTORS& FLYINGBOAR() { return _rows[14]; }
  ACTORS& GOATWARRIOR() { return _rows[15]; }
  ACTORS& GOBLIN() { return _rows[16]; }
  ACTORS& GOBLINKING() { return _rows[17]; }
  ACTORS& GOBLINWEAPON() { return _rows[18]; }
  ACTORS& GREENBEHOLDER() { return _rows[19]; }
  ACTORS& HERO() { return _rows[20]; }
  ACTORS& ICEBEHOLDER() { return _rows[21]; }
  ACTORS& ICEDRAGON() { return _rows[22]; }
  ACTORS& ICEGOLEM() { return _rows[23]; }
  ACTORS& ICEWOLF() { return _rows[24]; }
  ACTORS& KING() { return _rows[25]; }
  ACTORS& KNIGHT() { return _rows[26]; }
  ACTORS& BADKNIGHT() { return _rows[27]; }
  ACTORS& LAVAGOLEM() { return _rows[28]; }
  ACTORS& LICH() { return _rows[29]; }
  ACTORS& MANTISSCORPOION() { return _rows[30]; }
  ACTORS& MINOTAUR() { return _rows[31]; }
  ACTORS& MRH() { return _rows[32]; }
  ACTORS& MSO() { return _rows[33]; }
  ACTORS& MTM() { return _rows[34]; }
  ACTORS& MUMMY() { return _rows[35]; }
  ACTORS& NECROMANCER() { return _rows[36]; }
  ACTORS& OGRE() { return _rows[37]; }
  ACTORS& PRINCESS() { return _rows[38]; }
  ACTORS& REAPER() { return _rows[39]; }
  ACTORS& REDBEARD() { return _rows[40]; }
  ACTORS& RINCEWIND() { return _rows[41]; }
  ACTORS& ROCKGOLEM() { return _rows[42]; }
  ACTORS& SCORPION() { return _rows[43]; }
  ACTORS& SHAMUS() { return _rows[44]; }
  ACTORS& SKELETON() { return _rows[45]; }
  ACTORS& SKELETONDRAGON() { return _rows[46]; }
  ACTORS& SLIMER() { return _rows[47]; }
  ACTORS& SPIDER() { return _rows[48]; }
  ACTORS& THERAVEN() { return _rows[49]; }
  ACTORS& TICKLER() { return _rows[50]; }
  ACTORS& TOXICGOLUM() { return _rows[51]; }
  ACTORS& TROLL() { return _rows[52]; }
  ACTORS& WT() { return _rows[53]; }
  ACTORS& XENOMORPH() { return _rows[54]; }
  ACTORS& YETI() { return _rows[55]; }
  ACTORS& ZOMBIE() { return _rows[56]; }
  ACTORS& ZOMBIEBIG() { return _rows[57]; }
  ACTORS& CHESTSMALL() { return _rows[58]; }
  ACTORS& CHESTMID() { return _rows[59]; }
  ACTORS& CHESTLARGE() { return _rows[60]; }
  ACTORS& BARKEEP() { return _rows[61]; }
  ACTORS& TROOPER() { return _rows[62]; }
  // The last row. A new character is best appended after it, as position 64, which leaves the
  // other accessors untouched.
  ACTORS& FADER() { return _rows[63]; }
};

}  // namespace lantern::DBTypes

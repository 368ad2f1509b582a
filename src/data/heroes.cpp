/*
 * Lists the hero skins in their fixed order, to be found by position or by id.
 */
#include "data/heroes.h"

namespace lantern::DBTypes {
namespace {

// Append new skins at the end: BATMAN, GOKU, JOKER and SUPERMAN read positions 0, 1, 3 and 6.
// UtilIndex is separate from the position; Rapper stands at 2 but has 4.
std::vector<HEROES> Rows() {
  // clang-format off
  return {
      // ID, Name, Prefab, UtilIndex
      {"Batman", "Batman", "Batman", 0},
      {"Goku", "Goku", "Goku", 1},
      {"Rapper", "Rapper", "Rapper", 4},
      {"Joker", "Joker", "Joker", 2},
      {"Alien", "Alien", "Alien", 5},
      {"Clown", "Clown", "Clown", 6},
      {"Superman", "Superman", "Superman", 3},
      {"BrownBearGuy", "Brown Bear Guy", "Brown Bear Guy", 7},
      {"SpiderBlue", "Spider Blue", "Spider Blue", 8},
      {"SpiderBlack", "Spider Black", "Spider Black", 9},
      {"SpiderWhite", "Spider White", "Spider White", 10},
  };
  // clang-format on
}

}  // namespace

// Of the labelled columns HEROES holds just the first three, and UtilIndex has no label.
SheetHEROES::SheetHEROES()
    : KeyedSheet(kSecondExport,
                 {"string ID", "string Name", "string Prefab", "int[] AttackFrames",
                  "int[] AttackCounts", "string[] AttackNames", "string[] DieSounds",
                  "string[] TakeDamageSounds", "string[] AttackSound", "string ShieldSound"},
                 Rows()) {}

}  // namespace lantern::DBTypes

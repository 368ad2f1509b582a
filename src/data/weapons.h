// The hero's weapons. A row's translated text is its display name, from "Text/Weapons".
#pragma once

#include <string>
#include <vector>

#include "data/sheet.h"
#include "data/translation.h"

namespace lantern::DBTypes {

// Text() and Name(), which come from the base, give the display name, while ID is the key of the
// sheet. ID is not the inherited id, a number that differs from it only in case.
struct WEAPONS : DTranslation {
  std::string ID;
  int LevelNeeded = 0;
  bool Buyable = false;
  int cost = 0;
  int sell = 0;
  float bonus = 0;      // The damage factor against `enemyID`.
  std::string enemyID;  // "NONE" for a weapon without a favourite enemy.
  int WeaponClipId = 0;
  bool ShowEffects = false;
  int MaxLevel = 0;
  // Entry k is for upgrade level k + 1.
  std::vector<int> upgradeCostAmount;
  std::vector<int> Defense;
  std::vector<int> Attack;
  std::vector<int> Health;
};

// The weapons can be reached by their ID, which is the sheet's key, or through the accessors,
// which go by position.
class SheetWEAPONS : public KeyedSheet<WEAPONS, &WEAPONS::ID> {
 public:
  // The rows set up here must stand in the order of the accessors, from FISTS at 0 to RELICSWORD
  // at 34.
  SheetWEAPONS();

  // No accessor checks the ID of the row it returns: a row put in before MACE would be what MACE()
  // gives. The references are not const, so a change made through one alters the sheet itself.
  WEAPONS& FISTS() { return _rows[0]; }
  WEAPONS& RUSTYSWORD() { return _rows[1]; }
  WEAPONS& MACE() { return _rows[2]; }
  WEAPONS& CLEAVER() { return _rows[3]; }
  WEAPONS& CLUB() { return _rows[4]; }
  WEAPONS& BONEAXE() { return _rows[5]; }
  WEAPONS& BATTLESTAFF() { return _rows[6]; }
  WEAPONS& SWORD() { return _rows[7]; }
  WEAPONS& ICESWORD() { return _rows[8]; }
  WEAPONS& ONYXMACE() { return _rows[9]; }
  WEAPONS& FIRESWORD() { return _rows[10]; }
  WEAPONS& GOLDENAXE() { return _rows[11]; }
  WEAPONS& GOBLET() { return _rows[12]; }
  WEAPONS& FIREAXE() { return _rows[13]; }
  WEAPONS& ICEAXE() { return _rows[14]; }
  WEAPONS& LONGSWORD() { return _rows[15]; }
  WEAPONS& HAMMER() { return _rows[16]; }
  WEAPONS& BONESTAFF() { return _rows[17]; }
  WEAPONS& SHAMANSTAFF() { return _rows[18]; }
  WEAPONS& ICESTAFF() { return _rows[19]; }
  WEAPONS& FATSWORD() { return _rows[20]; }
  WEAPONS& CRYSTALSWORD() { return _rows[21]; }
  WEAPONS& PORK() { return _rows[22]; }
  WEAPONS& VEGGIE() { return _rows[23]; }
  WEAPONS& HARPYSWORD() { return _rows[24]; }
  WEAPONS& DRAGONSWORD() { return _rows[25]; }
  WEAPONS& SQUIDBLADE() { return _rows[26]; }
  WEAPONS& GOLDENSWORD() { return _rows[27]; }
  WEAPONS& POISONBLADE() { return _rows[28]; }
  WEAPONS& SAPPHIRESWORD() { return _rows[29]; }
  WEAPONS& MASTERSWORD() { return _rows[30]; }
  WEAPONS& THEFORCE() { return _rows[31]; }
  WEAPONS& ROYALSCEPTRE() { return _rows[32]; }
  WEAPONS& LIGHTSABRE() { return _rows[33]; }
  // The highest position in use, so the sheet needs at least 35 rows.
  WEAPONS& RELICSWORD() { return _rows[34]; }
};

}  // namespace lantern::DBTypes

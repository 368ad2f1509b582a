/*
 * Ties each of the guide's remarks to the id of its dialogue line, in a table of one row.
 */
#include "data/guide_lines.h"

namespace lantern::DBTypes {
namespace {

// An id may serve two remarks: ShieldWarn and FirstLevel both use 1000200, so changing that line's
// text alters both. PermitionPrompts holds two ids.
SHAMUSDATA Lines() {
  return {
      .VideoTutorialTurn = 1000003,
      .EqMagicTraining = 1000048,
      .EquipTrainIntro = 1000050,
      .FirstWeapon = 1000051,
      .AboutVideo = 1000104,
      .ShieldWarn = 1000200,
      .PermitionPrompts = {1000300, 1000301},
      .FirstLevelUp = 1000080,
      .UpgradeTraining = 1000086,
      .AllEnemiesDead = 1000089,
      .FirstLevel = 1000200,
      .BuyGold = 1000501,
      .NoInternet = 1000600,
      .ContactingAppStore = 1000602,
      .AppStoreError = 1000603,
      .VideoDidntPlay = 1000613,
      .OutOfHearts = 1100000,
  };
}

}  // namespace

// Labels follow the field order of SHAMUSDATA, and nothing here checks that they agree.
SheetSHAMUSDATA::SheetSHAMUSDATA()
    : Sheet(kFirstExport,
            {"int VideoTutorialTurn", "int EqMagicTraining", "int EquipTrainIntro",
             "int FirstWeapon", "int AboutVideo", "int ShieldWarn", "int[] PermitionPrompts",
             "int FirstLevelUp", "int UpgradeTraining", "int AllEnemiesDead", "int FirstLevel",
             "int BuyGold", "int NoInternet", "int ContactingAppStore", "int AppStoreError",
             "int VideoDidntPlay", "int OutOfHearts"},
            {Lines()}) {}

}  // namespace lantern::DBTypes

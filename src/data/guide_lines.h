// The single row of dialogue line ids for the remarks of Shamus, the guide.
#pragma once

#include <vector>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct SHAMUSDATA {
  int VideoTutorialTurn = 0;
  int EqMagicTraining = 0;
  int EquipTrainIntro = 0;
  int FirstWeapon = 0;
  int AboutVideo = 0;
  int ShieldWarn = 0;
  std::vector<int> PermitionPrompts;
  int FirstLevelUp = 0;
  int UpgradeTraining = 0;
  int AllEnemiesDead = 0;
  int FirstLevel = 0;
  int BuyGold = 0;
  int NoInternet = 0;
  int ContactingAppStore = 0;
  int AppStoreError = 0;
  int VideoDidntPlay = 0;
  int OutOfHearts = 0;
};

class SheetSHAMUSDATA : public Sheet<SHAMUSDATA> {
 public:
  SheetSHAMUSDATA();
};

}  // namespace lantern::DBTypes

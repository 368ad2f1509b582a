// The hero's levels on the world map: the stats of each, and the experience that reaches it.
// Level n stands at position n - 1.
#pragma once

#include "data/sheet.h"

namespace lantern::DBTypes {

struct HERO_LEVELS {
  int HeroLevel = 0;
  float inc = 0;
  int Attack = 0;
  int Shield = 0;
  int Health = 0;
  float XP = 0;  // The total at which this level begins.
};

class SheetHERO_LEVELS : public Sheet<HERO_LEVELS> {
 public:
  SheetHERO_LEVELS();
};

}  // namespace lantern::DBTypes

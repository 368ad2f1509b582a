// Two fighters on a bare stage, who answer each other's clips with flinches and effects as they
// would in a battle.
#pragma once

#include <string_view>

#include "engine/object.h"
#include "scenes/fighters/rig.h"

namespace lantern {

class Sparring {
 public:
  Sparring(const FighterLook& hero_look, const FighterLook& enemy_look);
  Sparring(const Sparring&) = delete;
  ~Sparring();

  // Both answer the events of their clips.
  Object& fighter(FighterSide side) const;
  // Puts an effect where the battle puts it.
  void PlayEffect(std::string_view name, FighterSide on, int hit_value = 1) const;

  // Which of the four sets of effects the hero's ultimate calls for.
  int ultimate = 0;

 private:
  class Partner;

  Object& stage_;
  FighterParts enemy_;
};

}  // namespace lantern

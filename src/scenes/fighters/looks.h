// Which drawing stands for which row of the character tables.
#pragma once

#include <span>
#include <string_view>

#include "engine/math.h"

namespace lantern {

enum class FighterSide { kHero, kEnemy };

struct FighterLook {
  FighterSide side;
  // The Prefab of its table row.
  std::string_view prefab;
  // Its file under art/fighters.
  std::string_view art;
  // The streak that its weapon leaves.
  Color smear;
  float size = 1;
};

// In the order of their tables.
std::span<const FighterLook> HeroLooks();
std::span<const FighterLook> EnemyLooks();

// Both throw a FatalError for a name that nobody has been drawn for.
const FighterLook& HeroLook(std::string_view prefab);
const FighterLook& EnemyLook(std::string_view prefab);

// Shamus, who never fights and is made for canvases only: see guide.h.
const FighterLook& GuideLook();

}  // namespace lantern

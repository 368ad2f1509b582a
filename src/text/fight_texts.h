// The words that stand over a fight, from assets/Text/Fight. Under the world map they follow the
// player's language; the single-scene game is in English throughout.
#pragma once

#include <string>

namespace lantern {

const std::string& FightText(const std::string& id);

// "Mafia Lv.3", for the name that the enemy table gives.
std::string EnemyCaption(const std::string& name, int level);

}  // namespace lantern

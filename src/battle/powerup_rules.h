// What a powerup costs, and how strong it is at the player's level.
#pragma once

#include <optional>
#include <vector>

#include "data/enemies.h"
#include "data/powerups.h"

namespace lantern::WVKExtentionPOWERUPS {

// Of one unit, in coins; always a multiple of 500.
int Cost(const DBTypes::POWERUPS& powerup);
// 0 until it is owned, then 1 to 5.
int Level(const DBTypes::POWERUPS& powerup);
// Grants it, with one unit, unless it is owned already.
void Unlock(const DBTypes::POWERUPS& powerup);

// In turns. A negative level stands for the current one.
int DurationAtLevel(const DBTypes::POWERUPS& powerup, int level);
float DamageValue(const DBTypes::POWERUPS& powerup);
// The animation frames at which it hits.
std::optional<std::vector<unsigned>> AttackFramesIndex(const DBTypes::POWERUPS& powerup);
bool InstantAttack(const DBTypes::POWERUPS& powerup);

bool MatchesElement(DBTypes::POWERUPS::eElement element, DBTypes::ENEMIES::eElement enemy);
// CANDY for an element that no powerup has.
DBTypes::POWERUPS::eElement FromEnemyElement(DBTypes::ENEMIES::eElement enemy);

}  // namespace lantern::WVKExtentionPOWERUPS

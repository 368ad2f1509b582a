/*
 * Turns cleared tiles and slain enemies into the level's running score and experience through
 * event listeners, and works out stars and coins from plain numbers when the level is won.
 */
#include "scenes/results/earnings.h"

#include <algorithm>

#include "battle/enemy.h"
#include "core/events.h"
#include "core/saturate.h"
#include "level/level.h"

namespace lantern {
namespace {

constexpr int kScorePerTile = 100;
constexpr int kExperiencePerEnemyLevel = 500;
constexpr int kScorePerCoin = 10;

}  // namespace

int StarsFor(int health, int full_health) {
  // Widened to 64 bits so that the products cannot overflow. Of 100 health, 80 left gives three
  // stars, 79 or 50 gives two, and 49 gives one.
  const std::int64_t left = health;
  const std::int64_t full = full_health;
  if (left * 5 >= full * 4) return 3;
  return left * 2 >= full ? 2 : 1;
}

int CoinsFor(int score) { return score / kScorePerCoin; }

void Scorekeeper::Start() {
  const auto hub = WVKEvents::Instance();
  hub->onEnemyKilled.Add(this, &Scorekeeper::OnEnemyKilled);
  hub->onTileCleared.Add(this, [](const DBTypes::TILES&) {
    int& score = WVKLevel::State().currentScore;
    score = SaturatingAdd(score, kScorePerTile);
  });
}

void Scorekeeper::OnEnemyKilled(WVKCharacterEnemy* enemy) {
  // Looks the enemy up before anything is added, so a repeated announcement pays nothing.
  if (std::find(counted_.begin(), counted_.end(), enemy) != counted_.end()) return;
  counted_.emplace_back(enemy);
  int& experience = WVKLevel::State().level_xp;
  // An enemy with level_index 3 adds 1500. Both steps saturate, so a huge total stops at the limit
  // instead of wrapping round.
  experience =
      SaturatingAdd(experience, SaturatingMultiply(enemy->level_index, kExperiencePerEnemyLevel));
}

}  // namespace lantern

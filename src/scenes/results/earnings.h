// What a level of the world map earns: score, experience, stars and coins.
#pragma once

#include <vector>

#include "engine/component.h"

namespace lantern {

class WVKCharacterEnemy;

// For a win that leaves the hero so much of his health.
int StarsFor(int health, int full_health);
int CoinsFor(int score);

// Adds up the level's score and experience as the fight goes on.
class Scorekeeper final : public Component {
 public:
  void Start() override;

 private:
  void OnEnemyKilled(WVKCharacterEnemy* enemy);

  // A death may be announced more than once.
  std::vector<Handle<WVKCharacterEnemy>> counted_;
};

}  // namespace lantern

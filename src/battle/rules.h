// The arithmetic of a fight.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "battle/animation_state.h"

namespace lantern {

int HeroHealthAt(int health_level);
int HeroDamageAt(int attack_level);

// The damage of each swing of a chain. `multiplier` is "x3", "x4", "x5" or empty.
std::vector<int> SwingDamages(int swings, int damage, std::string_view multiplier);
// How a chain's last swing is struck: Normal, Combo or Util.
eAnimationState FinishingSwing(int chain_length, bool multiplied, int util_index);
// The swing that a draw gives, so that no two in a row look the same.
int NextSwingVariant(int draw, int last_variant);

// `swings_left` is 0 unless the enemy was overkilled.
int KillReward(int level, bool boss, int swings_left);
// Whether a beaten enemy waits for mercy or the finishing move, instead of falling.
bool WaitsForFinish(int test_segment, bool final_wave);

// One of the five sips on the way to the next wave.
int WalkingHeal(int max_health);

// The highest threshold that one of the first four kinds has reached, or -1.
int PraiseLevel(std::span<const int> attack_counts, std::span<const int> thresholds);

int NukeDamageToHero(int max_health);
int NukeDamageToEnemies(int stages_unlocked);

}  // namespace lantern

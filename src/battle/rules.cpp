/*
 * Works out the numbers of a fight: health and damage by level, the swings of a chain, rewards,
 * heals and nuke damage. The functions keep no state and do not call one another, so the order of
 * calls is free. Results scaled in floating point are cut towards zero.
 */
#include "battle/rules.h"

#include <algorithm>
#include <cstdint>

#include "core/saturate.h"

namespace lantern {
namespace {

constexpr int kComboChainLength = 5;
constexpr int kLastUltimate = 3;
constexpr int kPraisedKinds = 4;

}  // namespace

// The sum is formed in 64 bits, so a huge level cannot overflow before it is narrowed. Level 1
// gives 100.
int HeroHealthAt(int health_level) { return SaturateToInt(health_level * std::int64_t{10} + 90); }

int HeroDamageAt(int attack_level) { return SaturateToInt(attack_level + std::int64_t{9}); }

std::vector<int> SwingDamages(int swings, int damage, std::string_view multiplier) {
  // All swings but the last do plain damage; the last is added below. Three swings of 10 with "x4"
  // give 10, 10, 40.
  std::vector<int> damages(std::max(swings - 1, 0), damage);
  if (multiplier.empty()) {
    damages.push_back(damage);
  } else if (multiplier == "x3" || multiplier == "x4" || multiplier == "x5") {
    damages.push_back(SaturateToInt(std::int64_t{damage} * (multiplier[1] - '0')));
  }
  return damages;
}

eAnimationState FinishingSwing(int chain_length, bool multiplied, int util_index) {
  // With a multiplier the chain length plays no part: indices up to 3 give Util, higher ones
  // Combo.
  if (multiplied)
    return util_index > kLastUltimate ? eAnimationState::Combo : eAnimationState::Util;
  return chain_length >= kComboChainLength ? eAnimationState::Combo : eAnimationState::Normal;
}

int NextSwingVariant(int draw, int last_variant) {
  if (draw != last_variant) return draw;
  // A repeated draw of 3 becomes 2, and a repeated 0 becomes 1, since it cannot step down.
  return draw == 0 ? 1 : draw - 1;
}

int KillReward(int level, bool boss, int swings_left) {
  // Single precision on purpose: level 6 pays 82, not 83.
  const int base = static_cast<int>(static_cast<float>(level - 1) * 12.599999f) + 20;
  // At level 6 a boss pays (82 + 6) * 2 = 176. An ordinary enemy with 2 swings left pays 82 + 7 +
  // 3 = 92.
  int coins = boss ? (base + level) * 2 : base;
  if (swings_left > 0) {
    coins +=
        static_cast<int>(static_cast<float>(swings_left) * 0.7f + static_cast<float>(level)) + 3;
  }
  return coins;
}

bool WaitsForFinish(int test_segment, bool final_wave) {
  return test_segment == 3 || (test_segment == 4 && final_wave);
}

int WalkingHeal(int max_health) { return static_cast<int>(static_cast<float>(max_health) * 0.04f); }

int PraiseLevel(std::span<const int> attack_counts, std::span<const int> thresholds) {
  // Needs at least four counts. The search below runs down from the top, so the thresholds must
  // ascend: a longest chain of 6 against 3, 5, 8 gives 1.
  const int longest = std::ranges::max(attack_counts.first(kPraisedKinds));
  int level = static_cast<int>(thresholds.size()) - 1;
  while (level >= 0 && longest < thresholds[level]) --level;
  return level;
}

int NukeDamageToHero(int max_health) {
  return static_cast<int>(static_cast<float>(max_health) * 0.7f);
}

int NukeDamageToEnemies(int stages_unlocked) {
  if (stages_unlocked < 40) return 1500;
  if (stages_unlocked < 80) return 10000;
  return stages_unlocked < 150 ? 20000 : 0;
}

}  // namespace lantern

/*
 * Checks how modifiers, links and scaling shape a stat, and how a collection reports what it
 * cannot do. Adding or removing a modifier waits for an update call, while changing the value of
 * one in use takes effect at once and passes on to linked stats.
 */
#include <gmock/gmock.h>

#include "core/stats/stat_collection.h"
#include "core/stats/stat_linker.h"
#include "support/test_world.h"

namespace lantern {
namespace {

template <class Kind>
std::shared_ptr<StatModifier> Mod(float value, bool stacks = true) {
  return std::make_shared<Kind>(value, stacks);
}

TEST(Stats, ModifiersApplyInOrderAndStackByTheirRules) {
  using Add = StatModBaseAdd;
  // The first case is given out of order: 100 + 10% + 5 = 115, half more is 172.5, and 2 makes
  // 174.5. Within a kind, the sum of the stacking modifiers competes with the largest non-stacking
  // one, so 3 against 5 adds 5, and 6 against 5 adds 6. A lone non-stacking -5 loses to zero, and
  // the total stops at zero.
  const std::pair<std::vector<std::shared_ptr<StatModifier>>, float> cases[] = {
      {{Mod<StatModTotalAdd>(2), Mod<StatModTotalPercent>(0.5f), Mod<Add>(5),
        Mod<StatModBasePercent>(0.1f)},
       174.5f},
      {{Mod<Add>(3), Mod<Add>(4)}, 107},
      {{Mod<Add>(3, false), Mod<Add>(4, false)}, 104},
      {{Mod<Add>(3), Mod<Add>(5, false)}, 105},
      {{Mod<Add>(6), Mod<Add>(5, false)}, 106},
      {{Mod<Add>(-5, false)}, 100},
      {{Mod<StatModTotalAdd>(-500)}, 0},
  };
  for (const auto& [mods, value] : cases) {
    StatModifiable stat;
    stat.SetStatBaseValue(100);
    for (const auto& mod : mods) stat.AddModifier(mod);
    EXPECT_EQ(stat.StatValue(), 100) << "adding alone changes nothing";
    stat.UpdateModifiers();
    EXPECT_FLOAT_EQ(stat.StatValue(), value);
  }
}

TEST(Stats, AChangeTravelsDownTheLinksUntilItIsCutOff) {
  StatCollection stats;
  const auto shield = stats.CreateStat<Attribute>(StatType::Shield);
  const auto health = stats.CreateStat<Vital>(StatType::Health);
  health->AddLinker(std::make_shared<StatLinkerBasic>(shield, 0.5f));
  const auto charm = Mod<StatModBaseAdd>(0);
  stats.AddStatModifier(StatType::Shield, charm);
  StatModifiable().AddModifier(charm);  // A wearer that is gone must not be told.

  charm->SetValue(7);
  // Half of 7 is 3.5, and the fraction is cut off.
  EXPECT_EQ(health->StatValue(), 3);
  stats.ScaleStatCollection(10);
  EXPECT_EQ(health->StatValue(), 18);

  stats.RemoveStatModifier(StatType::Shield, charm);
  charm->SetValue(100);
  // The charm no longer reaches the shield, yet its old 7 still counts until the update. Without
  // it 15 is left, and 15 + 3.5 was cut to 18.
  EXPECT_EQ(health->StatValue(), 18);
  stats.UpdateStatModifiers();
  EXPECT_EQ(health->StatValue(), 15);
}

TEST(Stats, AVitalFallsWithItsMaximumAndStaysThere) {
  Vital health;
  int changes = 0;
  health.OnCurrentValueChange.Subscribe(&changes, [&changes](Vital&) { ++changes; });
  health.SetStatBaseValue(50);
  health.SetCurrentValueToMax();
  health.SetCurrentValueToMax();
  health.SetStatBaseValue(20);
  EXPECT_EQ(health.StatCurrentValue(), 20);
  health.SetStatBaseValue(50);
  EXPECT_EQ(health.StatCurrentValue(), 20);
  // The first fill counts. Filling again changes nothing, and the fall to 20 with the maximum is
  // not announced.
  EXPECT_EQ(changes, 1);
  health.SetStatCurrentValue(-5);
  EXPECT_EQ(health.StatCurrentValue(), 0);
}

TEST(Stats, ACollectionLogsWhatItCannotDo) {
  const TestWorld world;
  StatCollection stats;
  // A plain Stat can be neither modified nor scaled; both attempts are logged without throwing,
  // but asking for it as a Vital throws.
  stats.CreateStat<Stat>(StatType::Attack);
  stats.AddStatModifier(StatType::Health, Mod<StatModBaseAdd>(1));
  stats.ClearStatModifiers();
  stats.ScaleStat(StatType::Attack, 2);
  EXPECT_THAT(
      world.log,
      testing::ElementsAre(
          R"([Stats] Trying to add Stat Modifier to "Health", but Stats does not contain that stat)",
          R"([Stats] Trying to clear Stat Modifiers from non modifiable stat "Attack")",
          R"([Stats] Trying to Scale Stat with a non scalable stat "Attack")"));
  EXPECT_THROW(stats.CreateOrGetStat<Vital>(StatType::Attack), std::invalid_argument);
}

}  // namespace
}  // namespace lantern

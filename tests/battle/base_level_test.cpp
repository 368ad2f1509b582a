/*
 * Puts an entity through one action per table row and compares a transcript: the events in the
 * order they fired, then the final level and experience. A row therefore fixes the order of the
 * events as well as their values. Every level costs 100 experience here, so the outcomes can be
 * worked out by hand.
 */
#include "battle/base_level.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/object.h"
#include "support/test_world.h"

namespace lantern {
namespace {

class HundredALevel final : public BaseLevel {
 public:
  HundredALevel(int level, int experience) {
    // The fields are set directly and before anyone listens, so the transcript starts empty.
    LevelMin = 1;
    Level = level;
    ExpCurrent = experience;
    OnEntityExpGain.Add(this, [this](BaseLevel&, ExpGainEventArgs gain) {
      heard += fmt::format("{:+} ", gain.ExpGained);
    });
    Hear(OnEntityLevelUp, "up");
    Hear(OnEntityLevelDown, "down");
    Hear(OnEntityLevelChange, "change");
  }

  int GetExpRequiredForLevel(int /*level*/) const override { return 100; }

  std::string heard;

 private:
  void Hear(Event<BaseLevel&, LevelChangeEventArgs>& event, const char* name) {
    event.Add(this, [this, name](BaseLevel&, LevelChangeEventArgs change) {
      heard += fmt::format("{}:{}>{} ", name, change.OldLevel, change.NewLevel);
    });
  }
};

TEST(BaseLevel, CarriesExperienceAcrossLevelsWithinItsBounds) {
  // Going up, 250 pays 100 for each of two levels and leaves 50 at level 3. Going down, 50 - 80 =
  // -30 borrows 100 and leaves 70 at level 2. DecreaseCurrentLevel at level 1 and
  // IncreaseCurrentLevel at level 100 name the same level twice and fire no change event.
  const struct {
    int level, experience;
    void (*act)(BaseLevel&);
    const char* outcome;
  } kCases[] = {
      {1, 0, [](BaseLevel& it) { it.ModifyExp(250); }, "+250 up:1>2 up:2>3 change:1>3 = 3, 50"},
      {3, 50, [](BaseLevel& it) { it.ModifyExp(-80); }, "-80 down:3>2 change:3>2 = 2, 70"},
      {99, 0, [](BaseLevel& it) { it.ModifyExp(5000); },
       "+5000 up:99>100 change:99>100 = 100, 100"},
      {1, 10, [](BaseLevel& it) { it.SetCurrentExp(-500); }, "-510 down:1>1 = 1, 0"},
      {2, 40, [](BaseLevel& it) { it.SetLevel(5); }, "-40 change:2>5 = 5, 0"},
      {2, 40, [](BaseLevel& it) { it.SetLevel(5, false); }, "change:2>5 = 5, 40"},
      {1, 40, [](BaseLevel& it) { it.DecreaseCurrentLevel(); }, "down:1>1 = 1, 0"},
      {100, 40, [](BaseLevel& it) { it.IncreaseCurrentLevel(); }, "up:100>100 = 100, 100"},
  };
  TestWorld world;
  for (const auto& test : kCases) {
    auto& entity = Object::Create("Entity").Add<HundredALevel>(test.level, test.experience);
    test.act(entity);
    EXPECT_EQ(fmt::format("{}= {}, {}", entity.heard, entity.Level, entity.ExpCurrent),
              test.outcome);
  }
}

}  // namespace
}  // namespace lantern

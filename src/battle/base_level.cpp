/*
 * Keeps a level and its experience in step. A change of experience raises the gain event and then
 * runs Settle, which steps up or down until the experience fits the level. Each step raises its
 * own event, and the public methods compare the level before and after to report the whole change
 * once.
 */
#include "battle/base_level.h"

#include <utility>

#include "core/saturate.h"

namespace lantern {

void BaseLevel::ModifyExp(int amount) {
  ExpCurrent = SaturatingAdd(ExpCurrent, amount);
  OnEntityExpGain(*this, {amount});
  CheckCurrentExp();
}

void BaseLevel::SetCurrentExp(int value) {
  const int before = std::exchange(ExpCurrent, value);
  // Listeners get the difference: going from 40 to 25 reports -15.
  OnEntityExpGain(*this, {SaturatingSubtract(value, before)});
  CheckCurrentExp();
}

void BaseLevel::IncreaseCurrentLevel() {
  const int old_level = Level;
  StepUp();
  ReportChangeFrom(old_level);
}

void BaseLevel::DecreaseCurrentLevel() {
  const int old_level = Level;
  StepDown();
  ReportChangeFrom(old_level);
}

void BaseLevel::SetLevel(int target, bool clearExp) {
  const int old_level = std::exchange(Level, target);
  ExpRequired = GetExpRequiredForLevel(target);
  if (clearExp) {
    SetCurrentExp(0);
  } else {
    Settle();
  }
  ReportChangeFrom(old_level);
}

void BaseLevel::StepUp() {
  const int old_level = Level;
  if (Level < LevelMax) {
    ++Level;
  } else {
    Level = LevelMax;
    ExpCurrent = GetExpRequiredForLevel(LevelMax);
  }
  ExpRequired = GetExpRequiredForLevel(Level);
  OnEntityLevelUp(*this, {Level, old_level});
}

void BaseLevel::StepDown() {
  const int old_level = Level;
  if (Level > LevelMin) {
    --Level;
  } else {
    Level = LevelMin;
    ExpCurrent = 0;
  }
  ExpRequired = GetExpRequiredForLevel(Level);
  OnEntityLevelDown(*this, {Level, old_level});
}

void BaseLevel::Settle() {
  // With 100 needed for each level, 250 at level 1 becomes 150 at level 2 and then 50 at level 3,
  // while -30 at level 3 becomes 70 at level 2.
  while (ExpCurrent >= ExpRequired || ExpCurrent < 0) {
    if (ExpCurrent < 0) {
      // The subclass need not know of a level below the lowest.
      if (Level > LevelMin) ExpCurrent += GetExpRequiredForLevel(Level - 1);
      StepDown();
    } else if (Level < LevelMax) {
      ExpCurrent -= ExpRequired;
      StepUp();
    } else {
      // The return is needed because a full bar still meets the loop's condition.
      ExpCurrent = ExpRequired;
      return;
    }
  }
}

void BaseLevel::CheckCurrentExp() {
  const int old_level = Level;
  Settle();
  ReportChangeFrom(old_level);
}

void BaseLevel::ReportChangeFrom(int old_level) {
  if (Level != old_level) OnEntityLevelChange(*this, {Level, old_level});
}

}  // namespace lantern

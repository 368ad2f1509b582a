// Gives something a level, and experience towards the next. A surplus carries over into the levels
// above and a deficit into those below. A subclass says how much each level needs.
//
// Events come in this order: the experience, each level up or down, then the change as a whole.
#pragma once

#include "engine/component.h"

namespace lantern {

struct ExpGainEventArgs {
  int ExpGained;
};

struct LevelChangeEventArgs {
  int NewLevel;
  int OldLevel;
};

class BaseLevel : public Component {
 public:
  // To go from that level to the next; above 0 for every level from LevelMin to LevelMax.
  virtual int GetExpRequiredForLevel(int level) const = 0;

  void Awake() override { ExpRequired = GetExpRequiredForLevel(Level); }

  void ModifyExp(int amount);
  void SetCurrentExp(int value);
  void IncreaseCurrentLevel();
  void DecreaseCurrentLevel();
  // The target is not held within the bounds.
  void SetLevel(int target, bool clearExp = true);

  int Level = 0;
  int LevelMin = 0;
  int LevelMax = 100;
  int ExpCurrent = 0;
  int ExpRequired = 0;

  Event<BaseLevel&, ExpGainEventArgs> OnEntityExpGain;
  Event<BaseLevel&, LevelChangeEventArgs> OnEntityLevelChange;
  // Raised for each step, even one that a bound has stopped.
  Event<BaseLevel&, LevelChangeEventArgs> OnEntityLevelUp;
  Event<BaseLevel&, LevelChangeEventArgs> OnEntityLevelDown;

 private:
  void StepUp();
  void StepDown();
  void Settle();
  void CheckCurrentExp();
  void ReportChangeFrom(int old_level);
};

}  // namespace lantern

// Role-playing stats, from a plain number up to a vital such as health.
//
// Adding or removing a modifier or a linker changes nothing until the matching Update runs. A later
// change in the value of either runs it by itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/stats/change_event.h"
#include "core/stats/stat_modifier.h"

namespace lantern {

class StatLinker;

class Stat {
 public:
  Stat() = default;
  Stat(const Stat&) = delete;
  Stat& operator=(const Stat&) = delete;
  virtual ~Stat() = default;

  virtual float StatValue() const { return StatBaseValue(); }
  virtual float StatBaseValue() const { return statBaseValue; }
  virtual void SetStatBaseValue(float value) { statBaseValue = value; }

  std::string statName;

 private:
  float statBaseValue = 0;
};

class StatModifiable : public Stat {
 public:
  ~StatModifiable() override;

  float StatValue() const override;  // Never below 0.
  virtual float StatModifierValue() const { return statModValue; }

  virtual void AddModifier(std::shared_ptr<StatModifier> mod);
  virtual void RemoveModifier(const std::shared_ptr<StatModifier>& mod);
  virtual void ClearModifiers();
  virtual void UpdateModifiers();

  void TriggerValueChange() { OnValueChange.Raise(*this); }

  ChangeEvent<Stat> OnValueChange;

 private:
  std::vector<std::shared_ptr<StatModifier>> statMods;
  float statModValue = 0;
};

// Its base grows with a level, and with what it draws from other stats. Links must not form a ring.
class Attribute : public StatModifiable {
 public:
  ~Attribute() override;

  float StatBaseValue() const override;
  virtual void ScaleStat(float level);

  virtual float StatLinkerValue() const { return statLinkerValue; }
  virtual void AddLinker(std::shared_ptr<StatLinker> linker);
  virtual void RemoveLinker(const std::shared_ptr<StatLinker>& linker);
  virtual void ClearLinkers();
  virtual void UpdateLinkers();

 private:
  float statLevelValue = 0;
  float statLinkerValue = 0;
  std::vector<std::shared_ptr<StatLinker>> statLinkers;
};

// Has a current value, for which StatValue is the maximum.
class Vital : public Attribute {
 public:
  // Reading brings the value back between 0 and the maximum, for good and without an event.
  float StatCurrentValue();
  void SetStatCurrentValue(float value);
  void SetCurrentValueToMax() { SetStatCurrentValue(StatValue()); }
  void TriggerCurrentValueChange() { OnCurrentValueChange.Raise(*this); }

  ChangeEvent<Vital> OnCurrentValueChange;

 private:
  float statCurrentValue = 0;
};

}  // namespace lantern

// What raises or lowers a stat. Modifiers apply in groups by their order. Within a group those that
// stack add up, of the others only the largest counts, and the group takes the larger of the two.
#pragma once

#include "core/stats/change_event.h"

namespace lantern {

class StatModifier {
 public:
  explicit StatModifier(float value = 0, bool stacks = true) : value_(value), stacks_(stacks) {}
  StatModifier(const StatModifier&) = delete;
  StatModifier& operator=(const StatModifier&) = delete;
  virtual ~StatModifier() = default;

  virtual int Order() const = 0;
  // What a group with the value `modValue` adds to a stat that has come to `statValue` so far.
  virtual float ApplyModifier(float statValue, float modValue) const = 0;

  float Value() const { return value_; }
  void SetValue(float value) {
    if (value == value_) return;
    value_ = value;
    OnValueChange.Raise(*this);
  }

  bool Stacks() const { return stacks_; }
  void SetStacks(bool stacks) { stacks_ = stacks; }

  ChangeEvent<StatModifier> OnValueChange;

 private:
  float value_;
  bool stacks_;
};

// The value is a fraction: 0.1 adds a tenth.
template <int kOrder>
class StatModPercent final : public StatModifier {
 public:
  using StatModifier::StatModifier;
  int Order() const override { return kOrder; }
  float ApplyModifier(float statValue, float modValue) const override {
    return statValue * modValue;
  }
};

template <int kOrder>
class StatModAdd final : public StatModifier {
 public:
  using StatModifier::StatModifier;
  int Order() const override { return kOrder; }
  float ApplyModifier(float /*statValue*/, float modValue) const override { return modValue; }
};

using StatModBasePercent = StatModPercent<1>;
using StatModBaseAdd = StatModAdd<2>;
using StatModTotalPercent = StatModPercent<3>;
using StatModTotalAdd = StatModAdd<4>;

}  // namespace lantern

// One field of the save document as a typed property: call it to read, Set it to write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/saturate.h"
#include "progress/game_keys.h"

namespace lantern::Inventory {

// The loaded save document. The first use loads it, and makes it on a first start.
CMLGameKeys& inventory();

struct SavedField {
  std::string_view node;
  std::string_view field;
};

struct IntField : SavedField {
  int operator()() const { return inventory().Valuei(node, field); }
  void Set(int value) const { inventory().Seti(node, value, field); }
  void Add(int amount) const { Set(SaturatingAdd((*this)(), amount)); }
};

// A level picks a table row, so a negative one reads as the level that a new save starts at.
struct LevelField : SavedField {
  int operator()() const {
    const int level = inventory().Valuei(node, field);
    return level < 0 ? first : level;
  }
  void Set(int value) const { inventory().Seti(node, value, field); }
  void Add(int amount) const { Set(SaturatingAdd((*this)(), amount)); }

  int first = 0;
};

struct LongField : SavedField {
  std::int64_t operator()() const { return inventory().Valuel(node, field); }
  void Set(std::int64_t value) const { inventory().Setl(node, value, field); }
};

struct FloatField : SavedField {
  float operator()() const { return inventory().Valuef(node, field); }
  void Set(float value) const { inventory().Setf(node, value, field); }
};

// Flags are written as 1 or 0. An inverted one stores "done", so it is true in a new save.
template <class NumberField, bool kInverted>
struct BoolField : SavedField {
  bool operator()() const {
    const auto number = NumberField{{node, field}}();
    return kInverted ? number == 0 : number > 0;
  }
  void Set(bool value) const { inventory().Seti(node, value != kInverted ? 1 : 0, field); }
};

using Flag = BoolField<IntField, false>;
using InvertedFlag = BoolField<IntField, true>;
using Switch = BoolField<FloatField, false>;
using InvertedSwitch = BoolField<FloatField, true>;

struct WeaponField : SavedField {
  std::string operator()() const;  // The first weapon until another is chosen.
  void Set(std::string_view id) const { inventory().Set(node, id, field); }
};

}  // namespace lantern::Inventory

/*
 * Works out a stat as its base plus its modifiers, where an attribute's base also takes in its
 * level and its linkers. Both sums are stored, and the Update methods redo them, also when a
 * subscribed modifier or linker reports a change, and then raise the stat's own event. The sources
 * are shared and may outlive the stat, so it unsubscribes before it lets go of them or dies.
 */
#include "core/stats/stat.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "core/stats/stat_linker.h"

namespace lantern {
namespace {

struct ModifierGroup {
  const StatModifier* first = nullptr;
  float stacked = 0;
  // Low enough that stacking modifiers alone can keep a negative sum, as in max(-5, -9999) = -5.
  float best_unstacked = -9999;
};

template <class Source>
void Drop(std::vector<std::shared_ptr<Source>>& sources, const std::shared_ptr<Source>& source,
          const Stat* listener) {
  const auto found = std::ranges::find(sources, source);
  if (found == sources.end()) return;
  // Ends one subscription for the one entry erased, so a source added twice keeps its other pair.
  source->OnValueChange.Unsubscribe(listener);
  sources.erase(found);
}

template <class Source>
void DropAll(std::vector<std::shared_ptr<Source>>& sources, const Stat* listener) {
  for (const auto& source : sources) source->OnValueChange.Unsubscribe(listener);
  sources.clear();
}

}  // namespace

StatModifiable::~StatModifiable() { DropAll(statMods, this); }

float StatModifiable::StatValue() const {
  return std::clamp(StatBaseValue() + statModValue, 0.f, std::numeric_limits<float>::max());
}

void StatModifiable::AddModifier(std::shared_ptr<StatModifier> mod) {
  mod->OnValueChange.Subscribe(this, [this](StatModifier&) { UpdateModifiers(); });
  statMods.push_back(std::move(mod));
}

void StatModifiable::RemoveModifier(const std::shared_ptr<StatModifier>& mod) {
  Drop(statMods, mod, this);
}

void StatModifiable::ClearModifiers() { DropAll(statMods, this); }

void StatModifiable::UpdateModifiers() {
  std::map<int, ModifierGroup> groups;
  for (const auto& mod : statMods) {
    ModifierGroup& group = groups[mod->Order()];
    if (!group.first) group.first = mod.get();
    if (mod->Stacks()) {
      group.stacked += mod->Value();
    } else {
      group.best_unstacked = std::max(group.best_unstacked, mod->Value());
    }
  }

  statModValue = 0;
  // Goes in ascending order, each group working on the base plus what earlier groups added.
  // Stacking 2 and 3 beside an unstacked 4 give max(5, 4) = 5, applied once through the group's
  // first modifier.
  for (const auto& [order, group] : groups) {
    statModValue += group.first->ApplyModifier(StatBaseValue() + statModValue,
                                               std::max(group.stacked, group.best_unstacked));
  }
  TriggerValueChange();
}

Attribute::~Attribute() { DropAll(statLinkers, this); }

float Attribute::StatBaseValue() const {
  return StatModifiable::StatBaseValue() + statLevelValue + statLinkerValue;
}

void Attribute::ScaleStat(float level) {
  // Replaces the earlier level: without linkers, base 10 gives 13 at level 3 and then 15 at level
  // 5. The stored modifier sum stays as it was until UpdateModifiers.
  statLevelValue = level;
  TriggerValueChange();
}

void Attribute::AddLinker(std::shared_ptr<StatLinker> linker) {
  linker->OnValueChange.Subscribe(this, [this](StatLinker&) { UpdateLinkers(); });
  statLinkers.push_back(std::move(linker));
}

void Attribute::RemoveLinker(const std::shared_ptr<StatLinker>& linker) {
  Drop(statLinkers, linker, this);
}

void Attribute::ClearLinkers() { DropAll(statLinkers, this); }

void Attribute::UpdateLinkers() {
  statLinkerValue = 0;
  for (const auto& linker : statLinkers) statLinkerValue += static_cast<float>(linker->Value());
  TriggerValueChange();
}

float Vital::StatCurrentValue() {
  statCurrentValue = std::clamp(statCurrentValue, 0.f, StatValue());
  return statCurrentValue;
}

void Vital::SetStatCurrentValue(float value) {
  if (value == statCurrentValue) return;
  // Stored unclamped: 150 against a maximum of 100 stays 150 until StatCurrentValue cuts it.
  statCurrentValue = value;
  TriggerCurrentValueChange();
}

}  // namespace lantern

/*
 * Applies modifiers and levels to stats picked by type. A request for one stat goes through
 * Require, which finds it as the class that the request needs, or else logs the reason and gives
 * null, so that a refused request changes nothing. The requests for the whole collection repeat
 * the single one for each entry, so stats of an unsuitable class are logged and passed over.
 */
#include "core/stats/stat_collection.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/log.h"

namespace lantern {

// The words of the two log lines with which a request is refused.
struct StatCollection::Refusals {
  std::string_view request;
  std::string_view unable;
  std::string_view holder = "StatCollection";
  // Takes its default from request, which must therefore be declared before it.
  std::string_view request_when_unable = request;
};

std::string_view NameOf(StatType type) {
  // Indexed by the enum's value, so the order must follow StatType; a value past 14 makes at()
  // throw std::out_of_range.
  static constexpr std::array<std::string_view, 15> kNames = {
      "None",          "Attack",   "AttackSpeed",  "MoveSpeed",          "CritChance",
      "CritDamage",    "Health",   "FreezeChance", "BonusExp",           "Shield",
      "PercentDamage", "Cooldown", "Duration",     "PercentRegenHealth", "PercentShield"};
  return kNames.at(static_cast<size_t>(type));
}

void StatCollection::Insert(StatType statType, std::shared_ptr<Stat> stat) {
  // emplace leaves an existing entry alone, so a duplicate throws and the first stat stays.
  if (!statDict.emplace(statType, std::move(stat)).second) {
    throw std::invalid_argument(
        fmt::format("the collection already has the stat {}", NameOf(statType)));
  }
}

template <class T>
std::shared_ptr<T> StatCollection::Require(StatType target, const Refusals& refusals) const {
  std::shared_ptr<T> stat = GetStat<T>(target);
  // A null stat alone does not tell a missing entry from one of another class, so the collection
  // is asked as well.
  if (!ContainStat(target)) {
    Log::Info(fmt::format("[Stats] Trying to {} \"{}\", but {} does not contain that stat",
                          refusals.request, NameOf(target), refusals.holder));
  } else if (!stat) {
    Log::Info(fmt::format("[Stats] Trying to {} {} stat \"{}\"", refusals.request_when_unable,
                          refusals.unable, NameOf(target)));
  }
  return stat;
}

void StatCollection::AddStatModifier(StatType target, const std::shared_ptr<StatModifier>& mod,
                                     bool update) {
  const auto stat =
      Require<StatModifiable>(target, {"add Stat Modifier to", "non modifiable", "Stats"});
  if (!stat) return;
  stat->AddModifier(mod);
  // Without update the new modifier does not count yet, so a caller can add several and have them
  // worked out once at the end.
  if (update) stat->UpdateModifiers();
}

void StatCollection::RemoveStatModifier(StatType target, const std::shared_ptr<StatModifier>& mod,
                                        bool update) {
  const auto stat =
      Require<StatModifiable>(target, {"remove Stat Modifier from", "non modifiable"});
  if (!stat) return;
  stat->RemoveModifier(mod);
  if (update) stat->UpdateModifiers();
}

void StatCollection::ClearStatModifier(StatType target, bool update) {
  const auto stat =
      Require<StatModifiable>(target, {"clear Stat Modifiers from", "non modifiable"});
  if (!stat) return;
  stat->ClearModifiers();
  if (update) stat->UpdateModifiers();
}

void StatCollection::ClearStatModifiers(bool update) {
  for (const auto& [type, stat] : statDict) ClearStatModifier(type, update);
}

void StatCollection::UpdateStatModifer(StatType target) {
  const auto stat =
      Require<StatModifiable>(target, {"Update Stat Modifiers for", "a non modifiable"});
  if (stat) stat->UpdateModifiers();
}

void StatCollection::UpdateStatModifiers() {
  for (const auto& [type, stat] : statDict) UpdateStatModifer(type);
}

void StatCollection::ScaleStat(StatType target, int level) {
  // For a stat that is no Attribute, the line reads: Trying to Scale Stat with a non scalable stat
  // "Health".
  const auto stat = Require<Attribute>(target, {.request = "Scale Stat for",
                                                .unable = "a non scalable",
                                                .request_when_unable = "Scale Stat with"});
  if (stat) stat->ScaleStat(static_cast<float>(level));
}

void StatCollection::ScaleStatCollection(int level) {
  for (const auto& [type, stat] : statDict) ScaleStat(type, level);
}

}  // namespace lantern

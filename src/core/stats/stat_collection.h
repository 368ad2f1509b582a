// A character's stats, one per kind. A request that the stat cannot take, or for a stat that is not
// there, writes a line to the log and changes nothing.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "core/stats/stat.h"

namespace lantern {

enum class StatType {
  None,
  Attack,
  AttackSpeed,
  MoveSpeed,
  CritChance,
  CritDamage,
  Health,
  FreezeChance,
  BonusExp,
  Shield,
  PercentDamage,
  Cooldown,
  Duration,
  PercentRegenHealth,
  PercentShield,
};

std::string_view NameOf(StatType type);

class StatCollection {
 public:
  virtual ~StatCollection() = default;

  // Where a derived collection creates its stats.
  virtual void ConfigureStats() {}

  bool ContainStat(StatType statType) const { return statDict.contains(statType); }

  // Null when the stat is missing or is no T.
  template <class T = Stat>
  std::shared_ptr<T> GetStat(StatType statType) const {
    const auto stat = statDict.find(statType);
    return stat == statDict.end() ? nullptr : std::dynamic_pointer_cast<T>(stat->second);
  }

  // Throws std::invalid_argument when the kind is taken.
  template <class T>
  std::shared_ptr<T> CreateStat(StatType statType) {
    auto stat = std::make_shared<T>();
    Insert(statType, stat);
    return stat;
  }

  template <class T>
  std::shared_ptr<T> CreateOrGetStat(StatType statType) {
    const std::shared_ptr<T> stat = GetStat<T>(statType);
    return stat ? stat : CreateStat<T>(statType);
  }

  void AddStatModifier(StatType target, const std::shared_ptr<StatModifier>& mod,
                       bool update = false);
  void RemoveStatModifier(StatType target, const std::shared_ptr<StatModifier>& mod,
                          bool update = false);
  void ClearStatModifier(StatType target, bool update = false);
  void ClearStatModifiers(bool update = false);
  void UpdateStatModifer(StatType target);
  void UpdateStatModifiers();
  void ScaleStat(StatType target, int level);
  void ScaleStatCollection(int level);

 private:
  struct Refusals;

  void Insert(StatType statType, std::shared_ptr<Stat> stat);

  template <class T>
  std::shared_ptr<T> Require(StatType target, const Refusals& refusals) const;

  std::map<StatType, std::shared_ptr<Stat>> statDict;
};

}  // namespace lantern

/*
 * Passes on each change that a linked stat announces and turns its value into a share of it. A
 * stat that is no StatModifiable can be linked too, but announces nothing through here.
 */
#include "core/stats/stat_linker.h"

#include <utility>

#include "core/saturate.h"

namespace lantern {

StatLinker::StatLinker(std::shared_ptr<Stat> stat) : LinkedStat(std::move(stat)) {
  if (auto* changing = dynamic_cast<StatModifiable*>(LinkedStat.get())) {
    changing->OnValueChange.Subscribe(this, [this](Stat&) { OnValueChange.Raise(*this); });
  }
}

StatLinker::~StatLinker() {
  // The callback holds `this`, so it has to go before the linker does, since the stat may live on.
  if (auto* changing = dynamic_cast<StatModifiable*>(LinkedStat.get()))
    changing->OnValueChange.Unsubscribe(this);
}

StatLinkerBasic::StatLinkerBasic(std::shared_ptr<Stat> stat, float share)
    : StatLinker(std::move(stat)), ratio(share) {}

int StatLinkerBasic::Value() const { return SaturateToInt(LinkedStat->StatValue() * ratio); }

}  // namespace lantern

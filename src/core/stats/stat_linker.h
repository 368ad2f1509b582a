// Feeds one stat into the base of another, as stamina might feed health.
#pragma once

#include <memory>

#include "core/stats/change_event.h"
#include "core/stats/stat.h"

namespace lantern {

class StatLinker {
 public:
  explicit StatLinker(std::shared_ptr<Stat> stat);
  StatLinker(const StatLinker&) = delete;
  StatLinker& operator=(const StatLinker&) = delete;
  virtual ~StatLinker();

  virtual int Value() const = 0;

  const std::shared_ptr<Stat> LinkedStat;
  // Raised by every change that the linked stat announces.
  ChangeEvent<StatLinker> OnValueChange;
};

class StatLinkerBasic : public StatLinker {
 public:
  StatLinkerBasic(std::shared_ptr<Stat> stat, float share);

  int Value() const override;

 private:
  float ratio;
};

}  // namespace lantern

#include "standins/modes.h"

#include "engine/run_state.h"

namespace lantern::standins {
namespace {

struct Modes {
  AdMode ads = AdMode::kManual;
  StoreMode store = StoreMode::kManual;
};

}  // namespace

// The match is exact and case-sensitive. An unknown word gives no value and leaves the current
// mode alone, since parsing does not set it.
std::optional<AdMode> ParseAdMode(std::string_view word) {
  if (word == "manual") return AdMode::kManual;
  if (word == "reward") return AdMode::kReward;
  if (word == "skip") return AdMode::kSkip;
  if (word == "fail") return AdMode::kFail;
  if (word == "none") return AdMode::kNoFill;
  return std::nullopt;
}

AdMode CurrentAdMode() { return RunState<Modes>().ads; }
void SetAdMode(AdMode mode) { RunState<Modes>().ads = mode; }

std::optional<StoreMode> ParseStoreMode(std::string_view word) {
  if (word == "manual") return StoreMode::kManual;
  if (word == "confirm") return StoreMode::kConfirm;
  if (word == "cancel") return StoreMode::kCancel;
  return std::nullopt;
}

StoreMode CurrentStoreMode() { return RunState<Modes>().store; }
void SetStoreMode(StoreMode mode) { RunState<Modes>().store = mode; }

}  // namespace lantern::standins

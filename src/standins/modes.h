// Lets a script say how advertisements and purchases end, in place of a finger on their cards.
// A new mode also settles a card that is already showing.
#pragma once

#include <optional>
#include <string_view>

namespace lantern::standins {

enum class AdMode { kManual, kReward, kSkip, kFail, kNoFill };
enum class StoreMode { kManual, kConfirm, kCancel };

// From "manual", "reward", "skip", "fail" or "none".
std::optional<AdMode> ParseAdMode(std::string_view word);
AdMode CurrentAdMode();
void SetAdMode(AdMode mode);

// From "manual", "confirm" or "cancel".
std::optional<StoreMode> ParseStoreMode(std::string_view word);
StoreMode CurrentStoreMode();
void SetStoreMode(StoreMode mode);

}  // namespace lantern::standins

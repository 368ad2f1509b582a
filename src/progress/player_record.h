// The facts about the player that the services need, stored whole as one JSON text. The application
// manager loads, holds and saves the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "progress/items.h"
#include "progress/time_in_game.h"

namespace lantern {
namespace NineHill {

// The lists behind the wallet, ResourcesUtil.
class Inventory {
 public:
  bool IsEmptyArtifact() const { return artifacts.empty(); }

  // Restarts the sort. The lists have no order to keep yet, so it only takes its frame.
  void SortAll();
  static Routine ProcessSortAll();
  bool IsSorting() const { return sort_.running(); }

  std::vector<ItemResources> resources;
  std::vector<ItemStack> artifacts;
  std::vector<ItemStack> fragments;

 private:
  RoutineHandle sort_;
};

}  // namespace NineHill

struct DataCreatePlayer {
  // Nothing when the text is no JSON object. A missing or mistyped member keeps its default.
  static std::optional<DataCreatePlayer> FromJson(std::string_view text);
  std::string ToJson() const;

  NineHill::Inventory& Inventory() { return inventoryNew; }

  // These setters also report the value to analytics. None of them saves.
  std::int64_t CreatedTimestamp() const { return createdTimestamp; }
  void SetCreatedTimestamp(std::int64_t unix_seconds);
  int NumberAds() const { return numberAds; }
  void SetNumberAds(int count);
  int InterstititialAdsCount() const { return interstitialAds; }
  void SetInterstititialAdsCount(int count);

  std::int64_t createdTimestamp = 0;  // Of the first start.
  TimeInGame lastTimeLogin;
  int interstitialAds = 0;
  int numberAds = 0;  // Rewarded videos watched to their end.
  bool isRemoveAds = false;
  int testSegmentId = 0;  // 1 to 4, once drawn.
  NineHill::Inventory inventoryNew;
};

}  // namespace lantern

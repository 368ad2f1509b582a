/*
 * Passes the record's counters on to analytics as they change and runs the inventory's sort as a
 * routine on the wallet.
 */
#include "progress/player_record.h"

#include "progress/resources_util.h"
#include "services/tracking.h"

namespace lantern {

// The old routine is stopped first, so a repeated call leaves one running at most. Without a
// wallet none is started, and IsSorting has nothing to wait for.
void NineHill::Inventory::SortAll() {
  sort_.Stop();
  // The record has no place in the scene, so the wallet carries the routine.
  if (const Handle<ResourcesUtil> wallet = ResourcesUtil::Instance())
    sort_ = wallet->StartRoutine(ProcessSortAll());
}

Routine NineHill::Inventory::ProcessSortAll() { co_await NextFrame(); }

void DataCreatePlayer::SetCreatedTimestamp(std::int64_t unix_seconds) {
  createdTimestamp = unix_seconds;
  Analytics().SetProperty_CreatedTimestamp(unix_seconds);
}

void DataCreatePlayer::SetNumberAds(int count) {
  numberAds = count;
  Analytics().SetProperty_RewardAdsWatchCount(count);
}

void DataCreatePlayer::SetInterstititialAdsCount(int count) {
  interstitialAds = count;
  Analytics().SetProperty_InterstitialAdsCount(count);
}

}  // namespace lantern

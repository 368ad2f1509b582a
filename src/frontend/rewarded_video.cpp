/*
 * Asks the ads manager for a rewarded video and merely logs one that fails or is skipped.
 */
#include "frontend/rewarded_video.h"

#include "core/utils.h"
#include "services/ads_manager.h"

namespace lantern {

void OfferVideo(const Living& owner, const std::string& placement, const std::string& button_name,
                Callback grant) {
  const Handle<AdsManager> ads = AdsManager::Instance();
  if (!ads->HaveAds()) return;
  ads->ShowRewardVideo(
      placement, button_name,
      [alive = Handle<const Living>(owner), grant = std::move(grant)] {
        // The owner may be destroyed while the video plays; the handle is then empty.
        if (alive) grant();
      },
      [] { Utils::Log("fail video"); }, [] { Utils::Log("skip video"); });
}

}  // namespace lantern

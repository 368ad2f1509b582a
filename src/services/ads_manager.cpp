/*
 * Decides whether an advertisement may be shown and ties the caller's callbacks to the service's
 * answers. A show call fills the handler members, records location and button on the service, and
 * passes it small callbacks that come back through Relay. Relay empties the members and runs the
 * chosen handler in the next frame. A rewarded video also holds interstitials back for ten
 * seconds, and both kinds add to the counters behind the milestone events.
 */
#include "services/ads_manager.h"

#include "core/game_manager.h"
#include "core/saturate.h"
#include "services/advertisement_service.h"
#include "services/tracking.h"

namespace lantern {
namespace {

using Events = NineHillsEventName;

constexpr float kHoldAfterReward = 10;

AdvertisementManager& Service() { return *AdvertisementManager::Instance(); }
DataCreatePlayer& Player() { return GameManager::Instance()->dataCreatePlayer; }

// The callback is taken by value, so the coroutine keeps its own copy across the wait; a reference
// could outlive what it refers to.
Routine CallNextFrame(Callback call) {
  co_await NextFrame();
  call();
}

}  // namespace

void AdsManager::Init() {
  if (!Player().isRemoveAds) RequestInterstitial("", "");
}

bool AdsManager::HaveAds() const { return Service().IsReadyVideo(); }

void AdsManager::ShowRewardVideo(const std::string& location, const std::string& buttonName,
                                 Callback finishVideo, Callback failedVideo,
                                 Callback /*skippedVideo*/) {
  const auto report = [location, buttonName](std::string_view event) {
    Analytics().EventAdsCheck(event, location, buttonName);
  };
  // The click is reported before the check for a loaded video, so a press that leads to nothing
  // still counts as a click, though not as eligible.
  report(Events::AD_RV_CLICK);
  if (!HaveAds()) return;

  finishAds = [this, report, finishVideo] {
    if (finishVideo) finishVideo();
    // An earlier hold has to be stopped first, or it would let interstitials through too soon.
    // With rewards at 0 and 6 seconds, the first hold would end at 10 instead of 16.
    IDelayInterstitialAds.Stop();
    IDelayInterstitialAds = StartRoutine(HoldInterstitials());
    Player().SetNumberAds(SaturatingAdd(Player().numberAds, 1));
    TrackingTotalAds();
    report(Events::AD_RV_SUCCESS);
  };
  failedAds = [report] { report(Events::AD_RV_FAIL); };
  skipAds = [report, failedVideo] {
    report(Events::AD_RV_SKIP);
    if (failedVideo) failedVideo();
  };
  report(Events::AD_RV_ELIGIBLE);
  Service().locationReward = location;
  Service().buttonNameReward = buttonName;

  // The reward is given within this same call, without a video. The handlers set above are not
  // run, so neither the counter nor the hold on interstitials changes.
  if (Player().isRemoveAds || GameManager::Instance()->isTest) {
    if (finishVideo) finishVideo();
    return;
  }
  Service().ShowVideo([this] { AdCallBackSuccessHandle(); }, [this] { AdFailedCallBackHandle(); },
                      [this] { AdSkipCallBackHandle(); });
}

Routine AdsManager::HoldInterstitials() {
  CanWatchInterstitialAds = false;
  co_await RealSeconds(kHoldAfterReward);
  CanWatchInterstitialAds = true;
}

bool AdsManager::ShowInterstitialAds(const std::string& location, const std::string& buttonName) {
  if (!CanWatchInterstitialAds || GameManager::Instance()->isTest) return false;

  const auto report = [location, buttonName](std::string_view event) {
    Analytics().EventAdsCheck(event, location, buttonName);
  };
  finishAds = [report] {
    report(Events::AD_INTERSTITIAL_SUCCESS);
    Player().SetInterstititialAdsCount(SaturatingAdd(Player().interstitialAds, 1));
  };
  failedAds = [report] { report(Events::AD_INTERSTITIAL_FAIL); };
  report(Events::AD_INTERSTITIAL_ELIGIBLE);
  Service().locationInterstitial = location;
  Service().buttonNameInterstitial = buttonName;
  if (Player().isRemoveAds) return false;

  Service().ShowInterstitial([this] { AdCallBackSuccessHandle(); },
                             [this] { AdFailedCallBackHandle(); });
  // Showing returns no result, so whether one was loaded is asked separately. The question also
  // requests an interstitial when none is ready.
  if (!Service().IsLoadedInterstitial()) return false;
  TrackingTotalAds();
  Analytics().EventAdsImpression("", "Intersititial", "Battle", true);
  return true;
}

void AdsManager::RequestInterstitial(const std::string& location, const std::string& buttonName) {
  Service().RequestInterstitial(location, buttonName);
}

void AdsManager::LoadBannerAds() {
  if (!Player().isRemoveAds) Service().LoadBanner();
}

void AdsManager::DestroyBannerAds() { Service().DestroyBanner(); }

void AdsManager::ShowAppOpenAds() {
  if (Service().isReadyAppOpenAds()) Service().ShowAppOpenAds();
}

// The handler is taken now and not in the next frame: a request that came in between would replace
// it, and the player would lose a reward that was earned.
void AdsManager::Relay(Callback handler) {
  // The parameter is a copy, so it survives the clearing of the members. All three are emptied
  // together: once a reward has been relayed, a skip that follows finds no handler and does
  // nothing.
  ClearAction();
  if (handler) StartRoutine(CallNextFrame(std::move(handler)));
}

void AdsManager::ClearAction() { finishAds = failedAds = skipAds = nullptr; }

void AdsManager::TrackingTotalAds() {
  const int total = SaturatingAdd(Player().interstitialAds, Player().numberAds);
  // Both kinds count together, so 6 interstitials and 4 videos reach the first milestone. The
  // comparison is exact: a total of 11 reports nothing.
  if (total == 10) Analytics().AdsComplete10();
  if (total == 20) Analytics().AdsComplete20();
}

}  // namespace lantern

/*
 * Drives the advertisement client and turns its events into analytics reports and calls to the
 * handlers of whoever asked. LoadAds sets the formats up once, when the client is initialised;
 * from then on a full-screen advertisement that closes or fails leads to the next load. A show
 * call stores its handlers, and later events run them at most once. The closing times noted by
 * those events space interstitials out. Pauses and resumes of the application also arrive here, to
 * time the player's absence and the app open advertisement.
 */
#include "services/advertisement_service.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/utils.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/tween.h"
#include "level/level_names.h"
#include "services/host_application.h"
#include "services/outside.h"
#include "services/time_away.h"
#include "services/tracking.h"

namespace lantern {
namespace {

using Events = NineHillsEventName;

constexpr float kRetrySeconds = 6;
constexpr double kSecondsInADay = 24 * 60 * 60;

AdClient& Client() { return Outside<AdClient>(); }
double Now() { return CurrentPlatform().clock->Wall(); }

void Report(std::string_view event, std::string_view location = "", std::string_view button = "") {
  Analytics().EventAdsCheck(event, location, button);
}

void LogFailure(std::string_view what, std::string_view code) {
  Utils::Log(fmt::format("{} with error code: {}", what, code));
}

void CallOnce(Callback& handler) {
  // The slot is emptied before the call, so a second event finds nothing to run. A handler that
  // starts another advertisement can also store a new callback in the slot without having it wiped
  // afterwards.
  if (const Callback call = std::exchange(handler, nullptr)) call();
}

}  // namespace

AdvertisementService::AdvertisementService()
    : interstitial_{AdFormat::kInterstitial, Settings::Get("ads.interstitial_unit_id")},
      rewarded_{AdFormat::kRewarded, Settings::Get("ads.rewarded_unit_id")},
      banner_{AdFormat::kBanner, Settings::Get("ads.banner_unit_id")} {}

void AdvertisementService::LoadAds() {
  // The flag is raised on the first call, so later calls cannot subscribe to the client's events
  // twice, which would double each report and handler.
  if (std::exchange(_isInit, true)) return;
  if (Client().IsInitialized()) {
    SetUpFormats();
  } else {
    Client().initialized.Add(this, &AdvertisementService::SetUpFormats);
    Client().Initialize(Settings::Get("ads.sdk_key"));
  }
  // Setting the times a day back keeps the pacing from blocking the first advertisement: 86400
  // seconds is well past the limits of 10 and 30.
  lastTimeCloseReward = lastTimeCloseInter = lastTimeFromMinimize = Now() - kSecondsInADay;
}

void AdvertisementService::SetUpFormats() {
  SetUpInterstitials();
  SetUpRewardedVideos();
  SetUpBanner();
}

// ---- Interstitials

void AdvertisementService::SetUpInterstitials() {
  // These handlers keep a supply going: closing and a failed display request the next interstitial
  // at once, a failed load after six seconds.
  AdReports& reports = Client().reports(AdFormat::kInterstitial);
  reports.loaded.Add(this, [this] {
    ReportInterstitial(Events::AD_INTERSTITIAL_FILL);
    Utils::Log("Interstitial loaded");
  });
  reports.load_failed.Add(this, [this](std::string_view code) {
    LogFailure("Interstitial failed to load", code);
    Report(Events::AD_RETRY, "InterAds");
    // Every query asks for one anew, and each failure would start its own endless chain of retries.
    interstitial_retry_.Kill();
    interstitial_retry_ = After(*this, kRetrySeconds, [this] { RequestInterstitial("", ""); });
  });
  reports.displayed.Add(this, [] { Utils::Log("Interstitial Displayed"); });
  reports.display_failed.Add(this, [this](std::string_view code) {
    CallOnce(interFail);
    LogFailure("Interstitial failed to display", code);
    RequestInterstitial("", "");
  });
  reports.hidden.Add(this, [this] {
    lastTimeCloseInter = Now();
    Utils::Log("Interstitial dismissed");
    RequestInterstitial("", "");
    ReportInterstitial(Events::AD_INTERSTITIAL_CLOSED);
  });
  reports.revenue_paid.Add(this, [this] {
    ReportInterstitial(Events::AD_INTERSTITIAL_IMPRESS);
    // Success is tied to the revenue event and not to the closing, so the player's interstitial
    // counter rises only when this event arrives.
    CallOnce(interSuccess);
    Utils::Log("Interstitial revenue paid");
  });
  RequestInterstitial("", "");
}

void AdvertisementService::RequestInterstitial(const std::string& location,
                                               const std::string& buttonName) {
  // An empty name means that the last known one stays, so automatic reloads do not erase where the
  // interstitial was asked for. The request report below still carries the names exactly as
  // passed.
  if (!location.empty()) locationInterstitial = location;
  if (!buttonName.empty()) buttonNameInterstitial = buttonName;
  // Names are stored even when one is already loaded; only the load and its report are skipped.
  if (Client().IsReady(interstitial_)) return;
  Report(Events::AD_INTERSTITIAL_REQUEST, location, buttonName);
  Client().Load(interstitial_);
}

bool AdvertisementService::IsLoadedInterstitial() {
  RequestInterstitial("", "");
  return Client().IsReady(interstitial_);
}

void AdvertisementService::ShowInterstitial(Callback success, Callback failed) {
  Utils::Log("Check show Inter");
  // A difference equal to the limit still holds the interstitial back. After a video closed at
  // second 100, second 110 is refused and 111 passes; after an interstitial closed at 100, 130 is
  // refused and 131 passes. A refusal here comes before the handlers are stored, so the new ones
  // are dropped without being called.
  if (Now() - lastTimeCloseReward <= minTimeToShowInterAfterReward) return;
  if (Now() - lastTimeCloseInter <= minTimeToShowInterAfterInter) return;
  interSuccess = std::move(success);
  interFail = std::move(failed);
  if (!Client().IsReady(interstitial_)) return;

  Utils::Log("Show Inter");
  isReadyToShowOpenAppAds = false;
  ReportInterstitial(Events::AD_INTERSTITIAL_SHOW);
  Client().Show(interstitial_);
}

void AdvertisementService::ReportInterstitial(std::string_view event) const {
  Report(event, locationInterstitial, buttonNameInterstitial);
}

// ---- Rewarded videos

void AdvertisementService::SetUpRewardedVideos() {
  AdReports& reports = Client().reports(AdFormat::kRewarded);
  reports.loaded.Add(this, [this] {
    Utils::Log("Rewarded ad loaded");
    ReportRewarded(Events::AD_RV_FILL);
  });
  reports.load_failed.Add(this, [this](std::string_view code) {
    LogFailure("Rewarded ad failed to load", code);
    Report(Events::AD_RETRY, "RewardAds");
    // The wait keeps a failing load, for example without a connection, from being repeated in a
    // tight loop.
    After(*this, kRetrySeconds, [this] { LoadRewardedAd(); });
  });
  reports.displayed.Add(this, [this] {
    // The flag is cleared for each video shown. Otherwise a reward from the previous one would
    // make an early close of this one look earned, and the skip handler would not run.
    _isAdsRewarded = false;
    Utils::Log("Rewarded ad displayed");
    ReportRewarded(Events::AD_RV_IMPRESS);
  });
  reports.display_failed.Add(this, [this](std::string_view code) {
    CallOnce(_failVideo);
    LogFailure("Rewarded ad failed to display", code);
    LoadRewardedAd();
  });
  reports.reward_received.Add(this, [this] {
    Utils::Log("Rewarded ad received reward");
    _isAdsRewarded = true;
    // The reward is passed on as soon as it is reported, while the video may still be open. The
    // flag above carries that fact to the closing event.
    CallOnce(_finishVideo);
  });
  reports.hidden.Add(this, [this] {
    Utils::Log("Rewarded ad dismissed");
    // Closing is the only sign of a skipped video, so the choice is made here: no reward reported
    // by now means that the player left early.
    if (!_isAdsRewarded) CallOnce(_skipVideo);
    ReportRewarded(Events::AD_RV_CLOSED);
    // The service's pause for interstitials counts from the closing, while the hold in AdsManager
    // starts once the reward is relayed. With a reward at second 20 and a close at 25, the hold
    // ends at about 30, but this limit lasts until 35.
    lastTimeCloseReward = Now();
    LoadRewardedAd();
  });
  reports.clicked.Add(this, [] { Utils::Log("Rewarded ad clicked"); });
  reports.revenue_paid.Add(this, [] { Utils::Log("Rewarded ad revenue paid"); });
  LoadRewardedAd();
}

void AdvertisementService::LoadRewardedAd() {
  Report(Events::AD_RV_REQUEST);
  Client().Load(rewarded_);
}

bool AdvertisementService::IsReadyVideo() { return Client().IsReady(rewarded_); }

void AdvertisementService::ShowVideo(Callback finished, Callback failed, Callback skipped) {
  // All three are replaced together, because a finished video empties only the slot that it used.
  // After a reward, for instance, the old failure and skip handlers are still stored until this
  // point.
  _finishVideo = std::move(finished);
  _failVideo = std::move(failed);
  _skipVideo = std::move(skipped);
  // With no video loaded the method ends here without calling a handler, so a caller that needs an
  // answer has to check IsReadyVideo first.
  if (!IsReadyVideo()) return;
  isReadyToShowOpenAppAds = false;
  Client().Show(rewarded_);
}

void AdvertisementService::ReportRewarded(std::string_view event) const {
  Report(event, locationReward, buttonNameReward);
}

// ---- The banner

void AdvertisementService::SetUpBanner() {
  AdReports& reports = Client().reports(AdFormat::kBanner);
  reports.loaded.Add(this, [] {
    Report(Events::AD_BANNER_FILL);
    Utils::Log("Banner ad loaded");
  });
  // A failed banner load is only logged; unlike the two full-screen formats, no retry is started
  // from here.
  reports.load_failed.Add(
      this, [](std::string_view code) { LogFailure("Banner ad failed to load", code); });
  reports.clicked.Add(this, [] { Utils::Log("Banner ad clicked"); });
  reports.revenue_paid.Add(this, [] { Utils::Log("Banner ad revenue paid"); });
  Report(Events::AD_BANNER_REQUEST);
  Report(Events::AD_BANNER_ELIGIBLE);
  Client().CreateBanner(banner_, kBlack);
}

void AdvertisementService::LoadBanner() {
  Report(Events::AD_BANNER_IMPRESS);
  // Nothing is loaded at this point: the banner was created during setup, and this only makes it
  // visible.
  Client().ShowBanner(banner_);
}

void AdvertisementService::DestroyBanner() {
  Report(Events::AD_BANNER_CLOSED);
  // The banner is hidden and not removed, so LoadBanner can show the same one again.
  Client().HideBanner(banner_);
}

// ---- Leaving and coming back

bool AdvertisementService::isReadyAppOpenAds() {
  Utils::Log("Check app open ad");
  const HostApplication& host = Outside<HostApplication>();
  return host.SupportsAppOpenAds() && host.isReadyAppOpenAds();
}

void AdvertisementService::ShowAppOpenAds() {
  HostApplication& host = Outside<HostApplication>();
  if (GameManager::Instance()->dataCreatePlayer.isRemoveAds || !host.SupportsAppOpenAds()) return;
  // With the minimum at 0 this refuses only when the clock has not moved since the player left or
  // has been set back.
  if (Now() - lastTimeFromMinimize <= minTimeToShowOpenAppAds) return;
  // The four steps are reported together before the host is asked to show anything, so they record
  // the attempt and not its outcome.
  Report(Events::AD_OAA_ELIGIBLE);
  Report(Events::AD_OAA_REQUEST);
  Report(Events::AD_OAA_FILL);
  Report(Events::AD_OAA_IMPRESS);
  host.showAppOpenAds();
}

// A launch is a resume too. The minutes are counted at once, since quitting from the loading screen
// would overwrite the time of leaving; the offer has to wait for the main menu.
void AdvertisementService::Awake() {
  TimeAway::CountAbsence();
  OnSceneLoaded().Add(this, [this] {
    // Other scenes leave the subscription in place. The first game scene removes it, so the
    // greeting is given once per run and later returns to that scene do not repeat it.
    if (ActiveScene() != SceneName(eWVKLevelNames::_3_GameScene)) return;
    OnSceneLoaded().Remove(this);
    StartRoutine(GreetAtFirstMenu());
  });
}

Routine AdvertisementService::GreetAtFirstMenu() {
  co_await NextFrame();
  TimeAway::OfferEarnings();
}

void AdvertisementService::OnApplicationPause(bool paused) {
  if (paused) {
    TimeAway::NoteLeaving();
    // A show call lowers the flag, so the pause that a full-screen advertisement causes does not
    // count as the player leaving. The resume raises it again, and the next pause sets the time as
    // usual.
    if (isReadyToShowOpenAppAds) lastTimeFromMinimize = Now();
  } else {
    // The absence is counted before the offer is made, so that the offer can take in the minutes
    // that have just ended.
    TimeAway::CountAbsence();
    TimeAway::OfferEarnings();
    isReadyToShowOpenAppAds = true;
  }
}

}  // namespace lantern

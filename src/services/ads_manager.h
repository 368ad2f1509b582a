// The only door through which the game asks for advertisements. It decides whether one may be shown
// at all, keeps the player's counters and reports each step; the advertisement service does the
// showing.
#pragma once

#include <string>

#include "core/singleton.h"

namespace lantern {

enum class AdsType { Rewarded, Intersititial };

class AdsManager final : public SingletonMonoDontDestroy<AdsManager> {
 public:
  void Init();

  // A rewarded video is loaded.
  bool HaveAds() const;
  // `finishVideo` runs when the reward is earned and `failedVideo` when the player closes the video
  // early, each a frame after the fact. Neither runs when nothing could be shown, and
  // `skippedVideo` never does. They may outlive the caller's scene, so they hold it by Handle.
  void ShowRewardVideo(const std::string& location, const std::string& buttonName,
                       Callback finishVideo, Callback failedVideo = {}, Callback skippedVideo = {});

  // True when one was loaded, even if the service's pacing then held it back.
  bool ShowInterstitialAds(const std::string& location, const std::string& buttonName);
  void RequestInterstitial(const std::string& location, const std::string& buttonName);

  void LoadBannerAds();
  void DestroyBannerAds();
  void ShowAppOpenAds();

  void AdCallBackSuccessHandle() { Relay(finishAds); }
  void AdFailedCallBackHandle() { Relay(failedAds); }
  void AdSkipCallBackHandle() { Relay(skipAds); }
  void ClearAction();
  void TrackingTotalAds();

  // False for a while after a rewarded video.
  bool CanWatchInterstitialAds = true;

 private:
  void Relay(Callback handler);
  Routine HoldInterstitials();

  Callback finishAds;
  Callback failedAds;
  Callback skipAds;
  RoutineHandle IDelayInterstitialAds;
};

}  // namespace lantern

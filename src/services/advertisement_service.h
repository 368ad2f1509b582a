// Stands between AdsManager and the mediation client: keeps one interstitial and one rewarded video
// loaded, spaces interstitials out and reports each step. Since it hears of every pause and resume,
// it also counts the minutes that the player spends away.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/tween.h"
#include "services/ad_client.h"

namespace lantern {

class AdvertisementManager : public SingletonMonoDontDestroy<AdvertisementManager> {
 public:
  virtual bool IsReadyVideo() { return ready_video_; }
  virtual void SetIsReadyVideo(bool ready) { ready_video_ = ready; }
  virtual bool IsLoadedInterstitial() { return loaded_interstitial_; }
  virtual void SetIsLoadedInterstitial(bool loaded) { loaded_interstitial_ = loaded; }

  virtual void Init() = 0;
  virtual void ShowVideo(Callback finished, Callback failed, Callback skipped) = 0;
  virtual void RequestInterstitial(const std::string& location, const std::string& buttonName) = 0;
  virtual void ShowInterstitial(Callback success, Callback failed) = 0;
  virtual void LoadAds() = 0;
  virtual void LoadBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void ShowAppOpenAds() = 0;
  virtual bool isReadyAppOpenAds() = 0;

  // Where the current advertisements were asked for.
  std::string locationInterstitial;
  std::string buttonNameInterstitial;
  std::string locationReward;
  std::string buttonNameReward;

 private:
  bool ready_video_ = false;
  bool loaded_interstitial_ = false;
};

class AdvertisementService final : public AdvertisementManager {
 public:
  // In seconds of the wall clock.
  static constexpr double minTimeToShowOpenAppAds = 0;
  static constexpr double minTimeToShowInterAfterInter = 30;
  static constexpr double minTimeToShowInterAfterReward = 10;

  AdvertisementService();

  bool IsReadyVideo() override;
  // Also requests one when there is none.
  bool IsLoadedInterstitial() override;
  void Init() override {}
  void ShowVideo(Callback finished, Callback failed, Callback skipped) override;
  void RequestInterstitial(const std::string& location, const std::string& buttonName) override;
  void ShowInterstitial(Callback success, Callback failed) override;
  void LoadAds() override;
  void LoadBanner() override;
  void DestroyBanner() override;
  void ShowAppOpenAds() override;
  bool isReadyAppOpenAds() override;

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetUpFormats();
  void SetUpInterstitials();
  void SetUpRewardedVideos();
  void SetUpBanner();
  void LoadRewardedAd();
  void ReportInterstitial(std::string_view event) const;
  void ReportRewarded(std::string_view event) const;
  Routine GreetAtFirstMenu();

  const AdUnit interstitial_;
  const AdUnit rewarded_;
  const AdUnit banner_;

  Callback _finishVideo;
  Callback _skipVideo;
  Callback _failVideo;
  Callback interSuccess;
  Callback interFail;
  Tween interstitial_retry_;
  double lastTimeCloseReward = 0;
  double lastTimeCloseInter = 0;
  double lastTimeFromMinimize = 0;
  // False from a full-screen advertisement until the next resume: a pause in between is its doing.
  bool isReadyToShowOpenAppAds = true;
  bool _isInit = false;
  bool _isAdsRewarded = false;
};

}  // namespace lantern

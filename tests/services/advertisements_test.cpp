#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "engine/prefs.h"
#include "engine/takeover.h"
#include "engine/time.h"
#include "progress/player_data_prefs.h"
#include "services/ads_manager.h"
#include "standins/modes.h"
#include "started_services.h"

namespace lantern {
namespace {

using standins::AdMode;
using standins::SetAdMode;
using namespace testing;

class Advertisements : public Test, public StartedServices {
 protected:
  static AdsManager& ads() { return *AdsManager::Instance(); }

  // Each callback appends its word to `heard`, so a callback run twice would show as
  // "finishedfinished" and one never run as an empty string.
  void AskForVideo() {
    ads().ShowRewardVideo(
        "revival", "RevialButton", [this] { heard += "finished"; }, [this] { heard += "failed"; },
        [this] { heard += "skipped"; });
  }

  void WatchVideo() {
    SetAdMode(AdMode::kReward);
    AskForVideo();
    Step(5);
  }

  // Whether it appeared is read straight after the call, while the interstitial still holds the
  // game; the five frames then let it finish. A successful call also starts the thirty-second
  // spacing anew.
  bool InterstitialAppears() {
    SetAdMode(AdMode::kReward);
    ads().ShowInterstitialAds("level_win", "");
    const bool appeared = Takeover::InForce();
    Step(5);
    return appeared;
  }

  std::string heard;
};

TEST_F(Advertisements, VideoWatchedToItsEndRewardsOnceWhileTheGameStandsStill) {
  const double game_time = Time::Now();
  AskForVideo();
  Wait(2.9f);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Time::Now(), game_time);

  // The video ends between 2.9 and 3.2 seconds. Its replacement is requested and filled before the
  // success is reported, as the event order below shows.
  Wait(0.3f);
  EXPECT_EQ(heard, "finished");
  EXPECT_EQ(player().numberAds, 1);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("ad_rv_click", "ad_rv_eligible", "ad_rv_impress", "ad_rv_closed",
                          "ad_rv_request", "ad_rv_fill", "ad_rv_success"));
  EXPECT_THAT(AnalyticsLines(),
              Contains(R"({"event":"ad_rv_success","params":)"
                       R"({"location":"revival","button_name":"RevialButton"}})"));
  EXPECT_THAT(AnalyticsLines(), Contains(R"({"property":"rv_watched","value":"01"})"));
}

TEST_F(Advertisements, ClosingTheVideoEarlyForfeitsTheReward) {
  AskForVideo();
  Wait(1);
  Tap("CloseButton");
  Wait(3);
  // Closing early runs the second callback, not the third, although analytics calls it a skip.
  EXPECT_EQ(heard, "failed");
  EXPECT_EQ(player().numberAds, 0);
  EXPECT_THAT(TakeEvents(), Contains("ad_rv_skip"));
}

TEST_F(Advertisements, VideoThatCannotBeDisplayedTellsOnlyAnalyticsAndIsReplaced) {
  SetAdMode(AdMode::kFail);
  AskForVideo();
  Step(5);
  EXPECT_EQ(heard, "");
  EXPECT_THAT(TakeEvents(), AllOf(Contains("ad_rv_fail"), Not(Contains("ad_rv_impress"))));
  EXPECT_TRUE(ads().HaveAds());
}

TEST_F(Advertisements, WithoutFillEachKindIsRetriedEverySixSeconds) {
  // The restart lets the mode be set before start-up makes its first requests, so neither kind
  // ever has anything loaded.
  Restart();
  SetAdMode(AdMode::kNoFill);
  StartUp();
  // Asking in vain must not bring a retry forward: in the 5.5 seconds below the only event is the
  // click.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ads().ShowInterstitialAds("new_stage", ""));
    Step(2);
  }
  TakeEvents();
  AskForVideo();
  Wait(5.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre("ad_rv_click"));
  Wait(1);
  EXPECT_THAT(TakeEvents(), UnorderedElementsAre("ad_rv_request", "ad_retry",
                                                 "ad_interstitial_request", "ad_retry"));

  // A changed mode helps only at the next retry, so there is still nothing to show until six more
  // seconds have passed.
  SetAdMode(AdMode::kManual);
  EXPECT_FALSE(ads().HaveAds());
  Wait(6);
  EXPECT_TRUE(ads().HaveAds());
  EXPECT_EQ(heard, "");
}

TEST_F(Advertisements, InterstitialsAreThirtySecondsApart) {
  EXPECT_TRUE(InterstitialAppears());
  EXPECT_THAT(TakeEvents(), IsSupersetOf({"ad_interstitial_show", "ads_impression",
                                          "ad_interstitial_success", "ad_interstitial_closed"}));
  Wait(29.5f);
  EXPECT_FALSE(InterstitialAppears());
  // The refused attempt at 29.5 seconds does not restart the count; otherwise half a second more
  // would not be enough.
  Wait(0.5f);
  EXPECT_TRUE(InterstitialAppears());
  EXPECT_EQ(player().interstitialAds, 2);
}

TEST_F(Advertisements, EachRewardHoldsInterstitialsForTenSecondsEvenWhileTimeIsStopped) {
  Time::SetScale(0);
  WatchVideo();
  Wait(5);
  WatchVideo();
  // By now 14.5 seconds have passed since the first reward but only 9.5 since the second, so a
  // refusal proves that the second began a new hold. With the time scale at 0, the hold must run
  // on unscaled time.
  Wait(9.5f);
  TakeEvents();
  EXPECT_FALSE(InterstitialAppears());
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Wait(0.6f);
  EXPECT_TRUE(InterstitialAppears());
}

TEST_F(Advertisements, SkippedVideoHoldsInterstitialsBackToo) {
  SetAdMode(AdMode::kSkip);
  AskForVideo();
  Wait(8);
  EXPECT_FALSE(InterstitialAppears());
  Wait(2.1f);
  EXPECT_TRUE(InterstitialAppears());
}

TEST_F(Advertisements, InterstitialAskedForAsTheVideoClosesDoesNotCostTheReward) {
  AskForVideo();
  while (Takeover::InForce()) Step();
  // The video is gone but its reward has not arrived yet. An interstitial asked for in this gap
  // must neither appear nor swallow the callback.
  ASSERT_EQ(heard, "");
  ads().ShowInterstitialAds("new_stage", "");
  Step(5);
  EXPECT_EQ(heard, "finished");
  EXPECT_EQ(player().interstitialAds, 0);
}

TEST_F(Advertisements, OwnerOfNoAdsIsRewardedAtOnceAndShownNothing) {
  ads().LoadBannerAds();
  EXPECT_TRUE(FindObject("Banner"));
  ads().DestroyBannerAds();
  Step();

  player().isRemoveAds = true;
  AskForVideo();
  EXPECT_EQ(heard, "finished");
  EXPECT_FALSE(InterstitialAppears());
  ads().LoadBannerAds();
  EXPECT_FALSE(FindObject("Banner"));
  EXPECT_EQ(player().numberAds, 0);
}

TEST_F(Advertisements, TenthAdvertisementIsAMilestone) {
  // Both kinds add up: 8 interstitials and one video make 9, and the second video makes 10.
  player().interstitialAds = 8;
  WatchVideo();
  EXPECT_THAT(TakeEvents(), Not(Contains("ads_complete_10")));
  WatchVideo();
  EXPECT_THAT(TakeEvents(), Contains("ads_complete_10").Times(1));
}

TEST(TimeAway, WholeMinutesAreCountedOnReturn) {
  constexpr struct {
    double seconds;
    // Minutes are cut towards zero: 59 seconds give 0, and a clock set back by 150 seconds gives
    // -2, not -3.
    int minutes;
  } kAbsences[] = {{59, 0}, {3599, 59}, {7200, 120}, {-150, -2}};
  for (const auto& [seconds, minutes] : kAbsences) {
    StartedServices game;
    game.world().SetPaused(true);
    game.clock.wall += seconds;
    game.world().SetPaused(false);
    EXPECT_EQ(PlayerDataPrefs::OFFLINE_TIME_MINUTES(), minutes) << seconds;
  }
}

TEST(TimeAway, AbsenceAcrossAQuitCountsOnceAndAGarbledStampNotAtAll) {
  StartedServices game;
  game.Restart();
  game.clock.wall += 7200;
  game.StartUp();
  EXPECT_EQ(PlayerDataPrefs::OFFLINE_TIME_MINUTES(), 120);
  EXPECT_FALSE(game.prefs.values.contains("sysString")) << "a kill now would count it again";

  game.world().SetPaused(true);
  // Replaces the stamp between pause and return. It cannot be read as a time, so the 120 minutes
  // counted earlier stay as they are.
  Prefs::SetString("sysString", "yesterday");
  game.world().SetPaused(false);
  EXPECT_EQ(PlayerDataPrefs::OFFLINE_TIME_MINUTES(), 120);
}

}  // namespace
}  // namespace lantern

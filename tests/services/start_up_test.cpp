/*
 * Runs the game's start-up, from the loading screen to a player record with its segment, and
 * checks which scene or screen it leads to. Tests that must prepare settings or preferences first
 * use a bare TestWorld and begin start-up themselves, because constructing StartedServices already
 * runs it. The settings tests also make sure that the advertisement key never reaches a log.
 */
#include "core/start_up.h"

#include <gmock/gmock.h>

#include "core/files.h"
#include "core/game_manager.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "frontend/ui_manager.h"
#include "services/ad_client.h"
#include "services/ads_manager.h"
#include "services/outside.h"
#include "started_services.h"

namespace lantern {
namespace {

using namespace testing;

TEST(StartUp, LoadingScreenCountsItsDotsThenUncoversTheGameScene) {
  TestWorld game;
  LoadScene(kStartUpScene);
  game.Step(2);
  const Handle<WVKBootstrap> loading = FindComponent<WVKBootstrap>();
  // Eleven steps of a quarter second make 2.75 seconds. The dots go from none to three and start
  // over, so step 3 shows "LOADING..." and step 4 "LOADING".
  for (int step = 0; step < 11; ++step) {
    EXPECT_EQ(loading->loadingText->text, "LOADING" + std::string(step % 4, '.'));
    EXPECT_EQ(ActiveScene(), kStartUpScene);
    game.Wait(0.25f);
  }
  EXPECT_EQ(ActiveScene(), "_3_GameScene");
  // The loading object outlives the change of scene by a quarter second and covers the new one
  // meanwhile.
  EXPECT_TRUE(loading->object().active());
  EXPECT_EQ(Prefs::GetInt("9H_Loading_Time"), 2);
  game.Wait(0.25f);
  EXPECT_FALSE(loading->object().active());
}

TEST(StartUp, LaunchAfterAnHourAwayOpensTheOfflineEarnings) {
  TestWorld game;
  Prefs::SetInt("CURRENT_LEVEL", 6);
  // Leaves the stamp that a quit would have written, one hour before the simulated present.
  Prefs::SetString("sysString", std::to_string(static_cast<std::int64_t>(game.clock.wall) - 3600));
  LoadScene(kStartUpScene);
  game.Wait(3.2f);
  EXPECT_EQ(SceneInstance<UIManager>()->currentScreen, GameScreen::OfflineEarning);
}

TEST(StartUp, FirstStartDrawsASegmentAndStampsTheRecordAndTheSecondKeepsBoth) {
  StartedServices game;
  const DataCreatePlayer first = game.player();
  EXPECT_THAT(first.testSegmentId, AllOf(Ge(1), Le(4)));
  EXPECT_EQ(first.createdTimestamp, static_cast<std::int64_t>(game.clock.wall));
  EXPECT_THAT(game.log, Contains("SegmentId: " + std::to_string(first.testSegmentId)));
  // The property is "151" followed by the segment, so segment 3 is sent as "1513".
  EXPECT_THAT(AnalyticsLines(), Contains(R"({"property":"test_segment","value":"151)" +
                                         std::to_string(first.testSegmentId) + "\"}"));

  game.Restart();
  game.clock.wall += 1000;
  game.StartUp();
  EXPECT_EQ(game.player().ToJson(), first.ToJson());
  // Counts over both starts: the second must not send the segment again.
  EXPECT_THAT(AnalyticsLines(), Contains(HasSubstr("test_segment")).Times(1));
}

TEST(StartUp, DrawsFallIntoFourEqualSegments) {
  // Draws run from 0 to 99 in bands of 25, and the pairs sit on the edges: 24 is still segment 1,
  // 25 is already 2.
  constexpr std::pair<int, int> kCases[] = {{0, 1}, {24, 1}, {25, 2}, {74, 3}, {75, 4}, {99, 4}};
  for (const auto& [draw, segment] : kCases) EXPECT_EQ(TestSegmentOf(draw), segment) << draw;
}

// Records the key and each unit id it is given and never becomes ready. CreateBanner goes through
// Load so that the banner's id is recorded too.
class ListeningAdClient final : public AdClient {
 public:
  bool IsInitialized() const override { return false; }
  void Initialize(const std::string& sdk_key) override { heard.push_back(sdk_key); }
  bool IsReady(const AdUnit& /*unit*/) const override { return false; }
  void Load(const AdUnit& unit) override { heard.push_back(unit.id); }
  void Show(const AdUnit& /*unit*/) override {}
  void CreateBanner(const AdUnit& unit, Color /*background*/) override { Load(unit); }
  void ShowBanner(const AdUnit& /*unit*/) override {}
  void HideBanner(const AdUnit& /*unit*/) override {}

  std::vector<std::string> heard;
};

TEST(StartUp, AnotherAdClientGetsTheKeyAndIdsOfTheSettingsAndNoLogDoes) {
  TestWorld game;
  ASSERT_TRUE(ReplaceFile(Launch().data_folder + "/settings.json",
                          R"({"ads": {"sdk_key": "secret", "interstitial_unit_id": "1a",
                              "rewarded_unit_id": "2b", "banner_unit_id": "3c"}})"));
  // Settings and client must both be in place before the start-up object is created, since that is
  // where they are used.
  auto& client = UseOutside<AdClient, ListeningAdClient>();
  Object::Create("StartUp").Add<SceneLoadData>();
  // This client never reports itself initialized, so the test raises the signal by hand.
  client.initialized();
  game.Step(4);
  EXPECT_THAT(client.heard, IsSupersetOf({"secret", "1a", "2b", "3c"}));
  EXPECT_THAT(game.log, Each(Not(HasSubstr("secret"))));
  EXPECT_THAT(AnalyticsLines(), Each(Not(HasSubstr("secret"))));
}

TEST(StartUp, MalformedSettingsAreNamedAndTheDefaultsWork) {
  // Declared before the game so that the folder is removed only after the game that uses it has
  // been destroyed.
  const TemporaryFolder data;
  ASSERT_TRUE(ReplaceFile(data.path() + "/settings.json", "{\n\"ads\": {\"sdk_key\": secret}}"));
  const StartedServices game({.data_folder = data.path()});
  EXPECT_THAT(game.log, Contains(AllOf(HasSubstr("settings.json"), HasSubstr("line 2"))));
  EXPECT_THAT(game.log, Each(Not(HasSubstr("secret"))));
  EXPECT_TRUE(AdsManager::Instance()->HaveAds());
}

}  // namespace
}  // namespace lantern

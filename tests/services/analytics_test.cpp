/*
 * Checks the analytics file line by line: what is written, in which order and in which form.
 * Events logged before tracking is ready are kept and written later, whereas user properties set
 * that early are lost. The remaining tests cover level statistics, the reports and sounds of
 * button clicks, and the limit on the file's size.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/button_listeners.h"
#include "engine/controls.h"
#include "services/tracking.h"
#include "started_services.h"

namespace lantern {
namespace {

using namespace testing;

TEST(Analytics, EventsKeepTheirOrderWhileReadinessArrivesFromAnotherThread) {
  // Without simulation, readiness arrives in real time from another thread, so the number of
  // events logged by the waiting loop differs from run to run.
  TestWorld world({.simulated = false});
  std::vector<std::string> expected;
  const auto log = [&expected](int events) {
    for (int i = 0; i < events; ++i) {
      // The running total serves as the event's number, so names stay unique and in order across
      // all calls of `log`.
      const std::string name = fmt::format("event_{}", expected.size());
      Analytics().LogEvent(name);
      expected.push_back(fmt::format(R"({{"event":"{}","params":{{}}}})", name));
    }
  };

  log(200);
  EXPECT_THAT(AnalyticsLines(), IsEmpty());
  BaseTracking::Instance()->Init();
  while (!BaseTracking::Instance()->IsReady()) log(1);
  log(200);
  EXPECT_TRUE(AnalyticsLines() == expected);
}

TEST(Analytics, PropertyIsDroppedBeforeReadinessAndSentAFrameLaterAfterIt) {
  TestWorld world;
  BaseTracking::Instance()->Init();
  Analytics().SetUserProperty("Early", "Lost");
  world.Step(2);
  Analytics().SetUserProperty("Hero", "KNIGHT");
  EXPECT_THAT(AnalyticsLines(), IsEmpty());
  world.Step();
  // Both name and value are written in lower case.
  EXPECT_THAT(AnalyticsLines(), ElementsAre(R"({"property":"hero","value":"knight"})"));
}

TEST(Analytics, RetriesAreCountedAndOnlyAWinAtTheFirstTryIsABestLevel) {
  StartedServices game;
  for (const int level : {4, 5, 5}) Analytics().EventLevelCheck("level_start", level, 9);
  // The 7.6 seconds are reported rounded to the nearest whole, as "08". Level 5 was started twice,
  // so its second start carries retry "01" and its win sets no best level.
  game.Wait(7.6f);
  for (const int level : {4, 5}) Analytics().EventLevelCheck("level_win", level, 9);
  Analytics().EventLevelEnd(5, 9, "win");
  game.Step();

  EXPECT_THAT(
      AnalyticsLines(),
      IsSupersetOf(
          {R"({"event":"level_start","params":{"level_id":"05","level_retry":"00"}})",
           R"({"event":"level_start","params":{"level_id":"05","level_retry":"01"}})",
           R"({"event":"level_end","params":{"level_id":"05","level_retry":"01","result":"win"}})",
           R"({"property":"game_count","value":"03"})", R"({"property":"best_level","value":"04"})",
           R"({"property":"current_level_time","value":"08"})"}));
  EXPECT_THAT(AnalyticsLines(), Contains(HasSubstr("best_level")).Times(1));
}

TEST(Analytics, ClicksSoundAndAreReportedEachListenersOwnWay) {
  StartedServices game;
  Button& play = Object::Create("PlayButton").Add<Button>();
  const Callback act = [] { Analytics().LogEvent("acted"); };
  ButtonCallBack::AddListener(play, act);
  Extension::AddListener(play, act, "Upgrade");
  ButtonCallBack::AddListener(play, {});
  play.onClick();

  // The first kind of listener reports the button's own name before acting; the second acts first
  // and then reports the label it was given. An empty callback still clicks and reports.
  EXPECT_THAT(game.TakeEvents(), ElementsAre("button_click_PlayButton", "acted", "acted",
                                             "button_click_Upgrade", "button_click_PlayButton"));
  EXPECT_THAT(game.mixer.played,
              AllOf(SizeIs(3), Each(Field(&RecordingMixer::Played::clip, "Audio/Named/Click"))));
}

TEST(Analytics, FileStaysBoundedAndKeepsWholeLinesOfTheNewest) {
  StartedServices game;
  // Fifty lines of 100,000 characters make about 5 MB, well over the limit of 2 MiB checked below,
  // so older lines have to go.
  for (int i = 0; i < 50; ++i) Analytics().LogEvent("bulk", {{"text", std::string(100'000, 'x')}});
  Analytics().LogEvent("last");
  EXPECT_LE(std::filesystem::file_size(Launch().data_folder + "/analytics.jsonl"), 2u << 20);
  const auto lines = AnalyticsLines();
  // The oldest line left must start as a complete record, which shows that the file is cut between
  // lines.
  EXPECT_TRUE(lines.front().starts_with(R"({"event":"bulk")"));
  EXPECT_THAT(lines.back(), HasSubstr("last"));
}

}  // namespace
}  // namespace lantern

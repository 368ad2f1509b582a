/*
 * Runs the remote configuration check against a canned web reply and looks at the player's segment
 * afterwards. Each case builds its own clock, preferences and world, so nothing carries over.
 */
#include "services/remote_config.h"

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "engine/settings.h"
#include "engine/web.h"
#include "support/test_world.h"

namespace lantern {
namespace {

class CannedWeb final : public WebClient {
 public:
  std::shared_ptr<const WebReply> Send(const WebRequest& request) override {
    asked = request.url;
    return reply;
  }
  // The reply is complete only once something has been asked, as with a real request.
  void Poll() override { reply->done = !asked.empty(); }

  std::shared_ptr<WebReply> reply = std::make_shared<WebReply>();
  std::string asked;
};

TEST(RemoteConfig, GivesASegmentOnlyToAPlayerWithoutOne) {
  const struct {
    std::string host;
    std::string body;
    int before;
    int after;
  } cases[] = {
      {"", "", 0, 1},
      {"config.example", "{}", 0, 1},
      {"config.example", R"({"test_segment_id": 4})", 0, 4},
      {"config.example", R"({"test_segment_id": 4})", 3, 3},
      {"config.example", R"({"test_segment_id": "four"})", 0, 0},
      {"config.example", "<html>", 0, 0},
  };
  for (const auto& [host, body, before, after] : cases) {
    SCOPED_TRACE(body);
    SimulatedClock clock;
    MemoryPrefs prefs;
    CannedWeb web;
    web.reply->body = body;
    World world({.clock = &clock, .prefs = &prefs, .web = &web}, {});
    Settings::Override("remote_config.host", host);
    int& segment = GameManager::Instance()->dataCreatePlayer.testSegmentId;
    world.Step();
    // Written after the world's first frame, so the check starts from exactly this value.
    segment = before;

    RemoteConfigHandler::CheckApp();
    for (int frame = 0; frame < 10; ++frame) world.Step();
    EXPECT_TRUE(RemoteConfigHandler::isDone());
    EXPECT_EQ(segment, after);
    EXPECT_EQ(web.asked, host.empty() ? "" : "https://config.example/remote_config.json");
  }
}

}  // namespace
}  // namespace lantern

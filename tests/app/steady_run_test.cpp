/*
 * Checks that play is repeatable and keeps an even pace. One part replays a scripted fight and
 * compares the state, view and sounds recorded after each step; the other feeds a frame pacer
 * made-up moments, so its result does not depend on the machine's speed.
 */
#include <gmock/gmock.h>

#include "app/frame_pacer.h"
#include "support/game.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;

// Starts a fight and scribbles on the board, noting everything that can be seen and heard.
std::vector<std::string> Transcript(std::uint64_t seed, bool with_pictures) {
  Game game({.prefs = {{"CURRENT_LEVEL", 7}}, .seed = seed});
  game.Tap("PlayButton");
  game.WaitFor("board", "ACCEPT_INPUT");
  std::vector<std::string> transcript;
  for (int row = 0; row < 5; ++row) {
    game.Drag({{0, row}, {1, row}, {1, row + 1}, {2, row}, {2, row + 1}, {3, row}});
    if (with_pictures) game.Shot(Launch().data_folder + "/frame.png");
    for (int frame = 0; frame < 90; ++frame) {
      game.Step();
      Game::Json state = game.State();
      state.erase("errors");
      transcript.push_back(state.dump() + game.Command("view").dump() +
                           game.Command("sounds").dump());
    }
  }
  return transcript;
}

TEST(SameSeed, GivesTheSameRunFrameForFrameWhetherOrNotItIsDrawn) {
  const auto first = Transcript(5, false);
  const auto second = Transcript(5, true);
  // Both runs record 5 * 90 = 450 entries, so the first one's size is a valid bound for the
  // second.
  for (std::size_t frame = 0; frame < first.size(); ++frame) ASSERT_EQ(first[frame], second[frame]);
  EXPECT_TRUE(first != Transcript(6, false));
}

TEST(FramePacer, TheGameRunsAtOneSpeedOnEveryDisplay) {
  for (const int hertz : {20, 50, 60, 144}) {
    const auto refresh = std::chrono::nanoseconds(1s) / hertz;
    FramePacer::Moment now;
    FramePacer pacer(now);
    int steps = 0;
    while (now.time_since_epoch() < 10s) {
      now = std::max(now, pacer.next_step());
      steps += pacer.TakeDueSteps(now);
      // Moves on to the next refresh: at 50 Hz, 47 ms becomes 47 + (20 - 7) = 60 ms.
      now += refresh - now.time_since_epoch() % refresh;
    }
    EXPECT_NEAR(steps, 600, 3) << hertz << " Hz";
  }
}

TEST(FramePacer, ALongStallIsNotCaughtUp) {
  const FramePacer::Moment start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.TakeDueSteps(start + 3s), FramePacer::kMostSteps);
  // The backlog is dropped: 10 ms after the stall only one step is due.
  EXPECT_EQ(pacer.TakeDueSteps(start + 3s + 10ms), 1);
}

}  // namespace
}  // namespace lantern

// A long evening of play leaves nothing behind.
#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/random.h"
#include "journey.h"
#include "progress/player_data_prefs.h"

#ifdef __SANITIZE_ADDRESS__
// NOLINTNEXTLINE: the sanitizer's own name, for which g++ has no header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lantern {

void PrintTo(const LiveCounts& live, std::ostream* out) {
  *out << live.objects << " objects, " << live.routines << " routines, " << live.timers
       << " timers, " << live.handlers << " handlers";
}

namespace {

constexpr int kSettledLoad = 10;

// Bytes in use rather than pages, which a sanitizer and the allocator both hold on to.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLoads = 20;  // Each takes ten times as long here.
std::size_t HeapBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
constexpr int kLoads = 200;
std::size_t HeapBytes() { return mallinfo2().uordblks + mallinfo2().hblkhd; }
#endif

// Less what the harness has noted down.
double GameBytes(Game& game) {
  game.log.clear();
  for (auto& played : game.mixer.played) std::string().swap(played.clip);
  const std::size_t notes = game.mixer.played.capacity() * sizeof(RecordingMixer::Played);
  return static_cast<double>(HeapBytes() - notes);
}

TEST(Endurance, ALevelPlayedOverAndOverLeavesNothingBehind) {
  constexpr int kLevel = 2;
  Game game(journey::Save({{"CURRENT_LEVEL", kLevel}}));
  game.Ads("reward");
  LiveCounts settled_counts;
  double settled_bytes = 0;

  for (int load = 1; load <= kLoads; ++load) {
    const bool wins = load % 5 == 0;
    PlayerDataPrefs::CURRENT_LEVEL_ATK.Set(wins ? 500 : 1);
    journey::EnterFight(game);
    wins ? journey::Win(game) : journey::Lose(game);
    PlayerDataPrefs::CURRENT_LEVEL.Set(kLevel);
    // The measured loads must draw the same gangster, since their bodies differ.
    if (load == kSettledLoad || load == kLoads) Random::Seed(1);
    game.Tap("ContinueButton");
    game.WaitForControl("PlayButton");
    if (load != kSettledLoad) continue;
    settled_counts = game.world().CountLive();
    settled_bytes = GameBytes(game);
  }

  EXPECT_EQ(game.world().CountLive(), settled_counts);
  EXPECT_NEAR(GameBytes(game), settled_bytes, 0.05 * settled_bytes);
}

}  // namespace
}  // namespace lantern

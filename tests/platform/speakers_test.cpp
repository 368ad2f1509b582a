/*
 * Plays clips with SDL's dummy audio driver and measures the mixed samples on their way out. Hear
 * runs for each mixed stretch, outside the test's own thread, and leaves a peak and a count in
 * atomics. Loudness waits on that count before it reads the peak, so a change of volume is in
 * effect by then. The last test does without the fixture and asks for a driver that does not
 * exist.
 */
#include "platform/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <span>

#include "platform/silent_mixer.h"
#include "support/http_server.h"
#include "support/test_world.h"

namespace lantern {
namespace {

// One second of a steady note, in mono and at half the device's rate.
const std::string kNote = "Films/red_then_blue";

// Listens to what would reach the sound card.
class Listening : public testing::Test {
 protected:
  Listening() {
    // Set before Open because SDL picks its driver when audio starts. The override priority beats
    // a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    speakers_ = Speakers::Open();
    Mix_SetPostMix(Hear, this);
  }
  // Unhooks the callback before the members go, as the audio thread would otherwise write into a
  // destroyed fixture.
  ~Listening() override { Mix_SetPostMix(nullptr, nullptr); }

  // The peak of a stretch that was mixed wholly after this call.
  int Loudness() {
    speakers_->Update();
    // One stretch may already be half mixed at this point, but the second one from here must have
    // begun later.
    const int enough = stretches_ + 2;
    EXPECT_TRUE(Eventually([&] { return stretches_ >= enough; }));
    return peak_;
  }

  bool Sounds() {
    return Eventually([this] { return Loudness() > 100; });
  }

  std::unique_ptr<Speakers> speakers_;

 private:
  static void Hear(void* fixture, Uint8* bytes, int count) {
    auto& self = *static_cast<Listening*>(fixture);
    self.peak_ = std::ranges::max(std::span(reinterpret_cast<std::int16_t*>(bytes), count / 2));
    // Raised after the peak is stored, so whoever sees the new count sees that peak or a later
    // one.
    ++self.stretches_;
  }

  std::atomic<int> peak_ = 0;
  std::atomic<int> stretches_ = 0;
};

TEST_F(Listening, AClipSoundsAtItsVolumeTimesTheMasters) {
  EXPECT_EQ(Loudness(), 0);
  const auto voice = speakers_->Play(kNote, 1, true);
  ASSERT_TRUE(Sounds());
  const int full = Loudness();

  speakers_->SetVolume(voice, 0.5f);
  speakers_->SetMasterVolume(0.5f);
  // 0.5 for the clip times 0.5 for the master leaves a quarter of the full peak.
  EXPECT_NEAR(Loudness(), full * 0.25, full * 0.1);
  speakers_->SetVolume(voice, 0);
  EXPECT_EQ(Loudness(), 0);
}

TEST_F(Listening, AFloodOfEffectsDoesNotCutTheMusicOff) {
  speakers_->Play(kNote, 1, true);
  ASSERT_TRUE(Sounds());
  // At volume 0 the effects add nothing to the peak, so what is heard afterwards can only be the
  // music.
  for (int i = 0; i < 200; ++i) speakers_->Play(kNote, 0, false);
  EXPECT_GT(Loudness(), 100);
}

TEST(NoSoundDevice, GivesAWarningAndClipsKeepTheirLengths) {
  const TestWorld world;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "unplugged", SDL_HINT_OVERRIDE);
  EXPECT_EQ(Speakers::Open(), nullptr);
  EXPECT_THAT(world.log, testing::ElementsAre(testing::HasSubstr("no sound device")));
  EXPECT_NEAR(SilentMixer().Seconds(kNote), 1, 0.02);
}

}  // namespace
}  // namespace lantern

// Listens to what the real mixer sends to a sound device. The two test tones are equally loud, one
// on each speaker, so that either can be measured while both play.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <span>

#include "audio/sound_manager.h"
#include "engine/time.h"
#include "platform/speakers.h"
#include "support/test_world.h"

namespace lantern {
namespace {

constexpr float kTone = 0.5f;
constexpr float kTolerance = 0.06f;

class Heard : public testing::Test {
 protected:
  struct Peaks {
    float left = 0;
    float right = 0;
  };

  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    speakers_ = Speakers::Open();
    ASSERT_TRUE(speakers_);
    Mix_SetPostMix(Measure, this);
    world_.emplace(Platform{.clock = &clock_, .prefs = &prefs_, .mixer = speakers_.get()},
                   LaunchOptions{});
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
  }

  // Of a buffer that was mixed wholly after this call. The game stands still meanwhile.
  Peaks Listen() {
    speakers_->Update();
    std::unique_lock lock(guard_);
    const int wanted = buffers_ + 2;
    mixed_.wait(lock, [&] { return buffers_ >= wanted; });
    return peaks_;
  }

  // Clips are decoded off the frame, and start when that is done.
  bool ComesOn(float Peaks::*side) {
    for (int tries = 0; tries < 500; ++tries) {
      if (Listen().*side > kTolerance) return true;
    }
    return false;
  }

  static void PlayTune(const char* clip, float fade_in) {
    SoundManager::PlayMusic(AudioClip::Load(clip), 1, true, true, fade_in, 1);
  }

 private:
  static void Measure(void* listener, Uint8* bytes, int size) {
    const std::span samples(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16));
    Peaks peaks;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      float& peak = i % 2 == 0 ? peaks.left : peaks.right;
      peak = std::max(peak, std::abs(samples[i] / 32768.f));
    }
    auto& self = *static_cast<Heard*>(listener);
    const std::scoped_lock lock(self.guard_);
    self.peaks_ = peaks;
    ++self.buffers_;
    self.mixed_.notify_all();
  }

  std::mutex guard_;
  std::condition_variable mixed_;
  Peaks peaks_;
  int buffers_ = 0;
  SimulatedClock clock_;
  MemoryPrefs prefs_;
  std::unique_ptr<Speakers> speakers_;
  std::optional<World> world_;
};

TEST_F(Heard, ClipSoundsAndAVolumeOfZeroSilencesItWithoutEndingIt) {
  EXPECT_EQ(Listen().left, 0);
  PlayTune("Audio/left_tone", 0);
  ASSERT_TRUE(ComesOn(&Peaks::left));

  SoundManager::SetGlobalSoundsVolume(0);
  Step(1);
  EXPECT_NEAR(Listen().left, kTone, kTolerance);
  SoundManager::SetGlobalMusicVolume(0);
  Step(1);
  EXPECT_EQ(Listen().left, 0);
  SoundManager::SetGlobalMusicVolume(1);
  Step(1);
  EXPECT_NEAR(Listen().left, kTone, kTolerance);
}

TEST_F(Heard, MusicCrossFadesEvenWhileTimeIsStopped) {
  Time::SetScale(0);
  PlayTune("Audio/left_tone", 0);
  ASSERT_TRUE(ComesOn(&Peaks::left));
  PlayTune("Audio/right_tone", 1);
  Step(15);
  ASSERT_TRUE(ComesOn(&Peaks::right));

  for (const float progress : {0.25f, 0.5f, 0.75f, 1.f}) {
    const Peaks heard = Listen();
    EXPECT_NEAR(heard.left, kTone * (1 - progress), kTolerance) << progress;
    EXPECT_NEAR(heard.right, kTone * progress, kTolerance) << progress;
    Step(15);
  }
  EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace lantern

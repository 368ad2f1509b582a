/*
 * Plays clips on SDL_mixer's channels and decodes them on two workers. Play claims a channel and
 * gives it the clip's shared future; the sound starts at once if that is ready, and otherwise in a
 * later Update. The clip table keeps lengths and decoded effects, while a channel's own share
 * keeps its sound alive as long as it plays. Play, Stop, Update and SetPaused lift the barrier
 * before they touch the mixer, or they could wait for its lock for ever.
 */
#include "platform/speakers.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdarg>

#include "engine/log.h"
#include "engine/math.h"
#include "platform/ogg.h"
#include "platform/owned.h"
#include "platform/sdl_system.h"
#include "platform/worker.h"

namespace lantern {
namespace {

constexpr int kChannels = 48;
// About 23 ms at 44100 Hz. More would delay effects, and less would risk gaps.
constexpr int kBufferFrames = 1024;
// Anything longer is music, and is held only while it plays.
constexpr double kLongestEffectSeconds = 8;
// Anything longer is a jingle. Most are seldom heard, and none suffers from starting a frame late.
constexpr double kLongestPreparedSeconds = 1;

// The chunk points into the samples and does not copy them, so they are declared first: made
// before it and freed after it.
struct Decoded {
  explicit Decoded(const std::string& clip)
      : samples(DecodeOgg(clip)), chunk(Mix_QuickLoad_RAW(samples.data(), samples.size())) {}

  std::vector<std::uint8_t> samples;
  Owned<Mix_Chunk, Mix_FreeChunk> chunk;
};

struct SoundDevice {
  SoundDevice() = default;
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice() {
    if (open) Mix_CloseAudio();
  }

  SdlSystem audio{SDL_INIT_AUDIO};
  bool open = audio.started() && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers,
                                                     kBufferFrames, nullptr, 0) == 0;
};

// Paused, the mixer would still wake forty times a second to mix silence, so its thread is held
// here. It has the mixer's lock meanwhile: lift the barrier before any call that takes that.
class Barrier {
 public:
  void Install() {
    // Runs on the mixer's thread after each buffer, and returns at once unless the barrier is
    // lowered.
    Mix_SetPostMix(
        [](void* self, Uint8*, int) { static_cast<Barrier*>(self)->lowered_.wait(true); }, this);
  }
  void Lower() { lowered_ = true; }
  void Lift() {
    if (lowered_.exchange(false)) lowered_.notify_all();
  }

 private:
  std::atomic<bool> lowered_ = false;
};

class SdlSpeakers final : public Speakers {
 public:
  SdlSpeakers() {
    if (!device_.open) return;
    Mix_AllocateChannels(kChannels);
    barrier_.Install();
  }
  SdlSpeakers(const SdlSpeakers&) = delete;
  ~SdlSpeakers() override {
    barrier_.Lift();
    Mix_SetPostMix(nullptr, nullptr);
  }

  bool open() const { return device_.open; }

  double Seconds(const std::string& clip) override { return Know(clip).seconds; }

  void Prepare(const std::string& clip) override {
    // A clip of 0.4 seconds is decoded now. One of 3 seconds waits for its first Play and is then
    // kept; one of 90 is music, and is let go after use.
    if (Know(clip).seconds <= kLongestPreparedSeconds) Decode(clip);
  }

  Voice Play(const std::string& clip, float volume, bool loop) override {
    barrier_.Lift();
    const int index = FreeChannel();
    // Otherwise the old sound would play on under the new voice until the new clip is decoded.
    Mix_HaltChannel(index);
    channels_[index] = {
        .voice = ++last_voice_, .sound = Decode(clip), .volume = volume, .loop = loop};
    StartIfDecoded(index);
    return last_voice_;
  }

  void SetVolume(Voice voice, float volume) override {
    for (int index = 0; index < kChannels; ++index) {
      if (channels_[index].voice != voice) continue;
      channels_[index].volume = volume;
      ApplyVolume(index);
    }
  }

  void Stop(Voice voice) override {
    barrier_.Lift();
    for (int index = 0; index < kChannels; ++index) {
      if (channels_[index].voice != voice) continue;
      Mix_HaltChannel(index);
      // This also forgets a clip that is still being decoded, so it does not start later.
      channels_[index] = {};
    }
  }

  void SetMasterVolume(float volume) override {
    master_volume_ = volume;
    for (int index = 0; index < kChannels; ++index) ApplyVolume(index);
  }

  void Update() override {
    barrier_.Lift();
    for (int index = 0; index < kChannels; ++index) {
      // A channel that still waits for its clip is not playing either, hence the check of started.
      if (channels_[index].started && !Mix_Playing(index)) channels_[index] = {};
      StartIfDecoded(index);
    }
    for (auto& [name, clip] : clips_) {
      // A count of one means that no channel holds the music. The next Play decodes it again.
      if (clip.is_music() && clip.sound.use_count() == 1 && IsReady(*clip.sound))
        clip.sound.reset();
    }
  }

  void SetPaused(bool paused) override {
    barrier_.Lift();
    if (!paused) return Mix_Resume(-1);
    Mix_Pause(-1);
    barrier_.Lower();
  }

 private:
  using Sound = std::shared_ptr<std::shared_future<std::unique_ptr<Decoded>>>;

  struct Clip {
    bool is_music() const { return seconds > kLongestEffectSeconds; }

    double seconds = 0;
    Sound sound;
  };

  struct Channel {
    // 0 while it is free.
    Voice voice = 0;
    Sound sound;
    float volume = 0;
    bool loop = false;
    bool started = false;
  };

  Clip& Know(const std::string& clip) {
    if (!clips_.contains(clip)) clips_.emplace(clip, Clip{.seconds = OggSeconds(clip)});
    return clips_[clip];
  }

  const Sound& Decode(const std::string& name) {
    Clip& clip = Know(name);
    // Set as soon as decoding is ordered, so calls made meanwhile share the one job.
    if (clip.sound) return clip.sound;
    Worker& worker = clip.is_music() ? music_decoder_ : effect_decoder_;
    clip.sound = std::make_shared<Sound::element_type>(
        worker.Run([name] { return std::make_unique<Decoded>(name); }));
    return clip.sound;
  }

  // When all are busy, the oldest effect gives way.
  int FreeChannel() const {
    // A free channel is (false, 0), below any in use, so it is taken first. With a loop as voice
    // 12 and effects as 15 and 17, voice 15 goes, because false sorts before true. A loop goes
    // only when all channels loop.
    const auto worth = [](const Channel& channel) {
      return std::pair(channel.loop, channel.voice);
    };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
  }

  void StartIfDecoded(int index) {
    Channel& channel = channels_[index];
    if (channel.started || !channel.sound || !IsReady(*channel.sound)) return;
    channel.started = true;
    // Before the start, as the channel still has the volume of its last clip.
    ApplyVolume(index);
    Mix_PlayChannel(index, channel.sound->get()->chunk.get(), channel.loop ? -1 : 0);
  }

  void ApplyVolume(int index) const {
    // Mix_Volume takes 0 to 128, and a negative value would only ask: 0.5 at a master volume of
    // 0.8 gives 51.
    const float volume = Clamp01(channels_[index].volume * master_volume_);
    Mix_Volume(index, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

  // Members are destroyed from the last to the first, so the chunks are freed while the device is
  // still open.
  Barrier barrier_;
  SoundDevice device_;
  std::map<std::string, Clip> clips_;
  std::array<Channel, kChannels> channels_;
  Voice last_voice_ = 0;
  float master_volume_ = 1;
  // Two, so that no effect waits behind a piece of music.
  Worker effect_decoder_;
  Worker music_decoder_;
};

// On a machine without a sound card, ALSA writes a page of its own complaints to the log.
void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, va_list);
  static void* const kAlsa = SDL_LoadObject("libasound.so.2");
  void* setter = kAlsa ? SDL_LoadFunction(kAlsa, "snd_lib_error_set_local") : nullptr;
  const Handler ignore = [](const char*, int, const char*, int, const char*, va_list) {};
  if (setter) reinterpret_cast<Handler (*)(Handler)>(setter)(ignore);
}

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
  // ALSA keeps this handler for the calling thread alone, so it is set here, just before the
  // device is opened.
  QuietenAlsa();
  auto speakers = std::make_unique<SdlSpeakers>();
  if (speakers->open()) return speakers;
  Log::Warning(fmt::format("there is no sound device, so the game is silent: {}", SDL_GetError()));
  return nullptr;
}

}  // namespace lantern

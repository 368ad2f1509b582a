/*
 * Plays clips through the platform's mixer and judges by the clock, not by asking the mixer,
 * whether they still sound. Begin notes each voice with its expected end; Stop, SetVolume and
 * playing() work from that list. The master volume is kept in the run state and passed on to the
 * mixer.
 */
#include "engine/audio.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/run_state.h"
#include "engine/time.h"

namespace lantern {
namespace {

struct Master {
  float volume = 1;
};

Mixer& TheMixer() { return *CurrentPlatform().mixer; }

}  // namespace

AudioClip AudioClip::Find(std::string_view path) {
  AudioClip clip;
  if (!Resources::Exists(fmt::format("{}.ogg", path))) return clip;
  clip.path_ = path;
  TheMixer().Prepare(clip.path_);
  return clip;
}

AudioClip AudioClip::Load(std::string_view path) {
  if (AudioClip clip = Find(path)) return clip;
  throw FatalError(
      fmt::format("the asset {}.ogg is missing; build or install the game again", path));
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, which yields the whole path.
std::string AudioClip::name() const { return path_.substr(path_.rfind('/') + 1); }

float AudioClip::length() const {
  return *this ? static_cast<float>(TheMixer().Seconds(path_)) : 0;
}

void AudioSource::Play() {
  Stop();
  Begin(clip, 1, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volume_scale) {
  // Keeps the list from growing with every shot; loops end at infinity and so stay until Stop.
  std::erase_if(sounding_, [](const Sounding& each) { return each.ends_at <= Time::RealNow(); });
  Begin(shot, volume_scale, false);
}

void AudioSource::Begin(const AudioClip& sound, float volume_scale, bool looped) {
  // Play has called Stop by now, so with an empty clip it just silences the source.
  if (!sound || !enabled() || !object().active()) return;
  const double ends_at =
      looped ? std::numeric_limits<double>::infinity() : Time::RealNow() + sound.length();
  // The scale is kept so that SetVolume can apply it again: volume 0.5 and scale 0.4 sound at 0.2.
  sounding_.push_back(
      {TheMixer().Play(sound.path(), volume_ * volume_scale, looped), ends_at, volume_scale});
}

void AudioSource::Stop() {
  for (const Sounding& each : std::exchange(sounding_, {})) TheMixer().Stop(each.voice);
}

bool AudioSource::playing() const {
  return std::ranges::any_of(sounding_,
                             [](const Sounding& each) { return each.ends_at > Time::RealNow(); });
}

void AudioSource::SetVolume(float volume) {
  volume = Clamp01(volume);
  if (std::exchange(volume_, volume) == volume) return;
  for (const Sounding& each : sounding_)
    TheMixer().SetVolume(each.voice, volume_ * each.volume_scale);
}

float MasterVolume() { return RunState<Master>().volume; }

void SetMasterVolume(float volume) {
  RunState<Master>().volume = Clamp01(volume);
  TheMixer().SetMasterVolume(MasterVolume());
}

}  // namespace lantern

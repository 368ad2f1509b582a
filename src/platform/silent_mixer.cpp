/*
 * Stands in for a sound device: Seconds reads a clip's length once and keeps it, and Play only
 * notes the name until TakeStarted hands the list over.
 */
#include "platform/silent_mixer.h"

#include <utility>

#include "platform/ogg.h"

namespace lantern {
namespace {

constexpr std::size_t kMostRemembered = 10'000;

}  // namespace

double SilentMixer::Seconds(const std::string& clip) {
  if (!lengths_.contains(clip)) lengths_.emplace(clip, OggSeconds(clip));
  return lengths_[clip];
}

Mixer::Voice SilentMixer::Play(const std::string& clip, float /*volume*/, bool /*loop*/) {
  if (started_.size() == kMostRemembered) started_.pop_front();
  started_.push_back(clip);
  // One number does for all, since SetVolume and Stop ignore it.
  return 0;
}

std::vector<std::string> SilentMixer::TakeStarted() {
  const auto started = std::exchange(started_, {});
  return {started.begin(), started.end()};
}

}  // namespace lantern

// The mixer for a run without a sound device. Clips still have their true lengths, so the game
// takes the same course as with one.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace lantern {

class SilentMixer final : public Mixer {
 public:
  double Seconds(const std::string& clip) override;
  void Prepare(const std::string& /*clip*/) override {}
  Voice Play(const std::string& clip, float volume, bool loop) override;
  void SetVolume(Voice /*voice*/, float /*volume*/) override {}
  void Stop(Voice /*voice*/) override {}
  void SetMasterVolume(float /*volume*/) override {}

  // The clips started since the last call; only the latest, when nobody has asked for hours.
  std::vector<std::string> TakeStarted();

 private:
  std::map<std::string, double> lengths_;
  std::deque<std::string> started_;
};

}  // namespace lantern

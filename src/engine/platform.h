// Everything that the engine needs from the machine under it. src/platform makes these real; a
// port to another device replaces that folder and nothing else.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lantern {

class FilmDecoder;
class Fonts;
class WebClient;

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970 in UTC, as the user's clock has it.
  virtual double Wall() const = 0;
  // Seconds since the device started, sleep included. The user cannot set this one.
  virtual double SinceBoot() const = 0;
  // Differs from one start of the device to the next.
  virtual std::string BootId() const = 0;
  // Told of every frame, for the clocks that move only with the game.
  virtual void Advance(double /*seconds*/) {}
};

class SimulatedClock final : public Clock {
 public:
  double Wall() const override { return wall; }
  double SinceBoot() const override { return since_boot; }
  std::string BootId() const override { return boot_id; }
  void Advance(double seconds) override {
    wall += seconds;
    since_boot += seconds;
  }

  double wall = 1'800'000'000;
  double since_boot = 1000;
  std::string boot_id = "simulated";
};

using PrefValue = std::variant<std::int64_t, double, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// A key without a value is to be deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual PrefValues Load() = 0;
  // Stores all of the changes or none. After a failure they are offered again with later ones.
  virtual bool Commit(const PrefChanges& changes, bool sync_to_disk) = 0;
};

class Mixer {
 public:
  using Voice = std::uint64_t;

  virtual ~Mixer() = default;
  // Clips are named by resource path, without the file extension.
  virtual double Seconds(const std::string& clip) = 0;
  // A hint that the clip will be played, so that it can be decoded off the frame.
  virtual void Prepare(const std::string& clip) = 0;
  virtual Voice Play(const std::string& clip, float volume, bool loop) = 0;
  // A voice that has ended is ignored.
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  // A POSIX locale name without its encoding: "en_US", "zh_TW", "C".
  virtual std::string Locale() const = 0;
  // The name under which the player is signed in to the device.
  virtual std::string AccountName() const = 0;
  virtual bool HasNetwork() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

// All of these outlive the World that uses them.
struct Platform {
  Clock* clock = nullptr;
  PrefsStore* prefs = nullptr;
  Mixer* mixer = nullptr;
  Device* device = nullptr;
  Fonts* fonts = nullptr;
  WebClient* web = nullptr;
  FilmDecoder* films = nullptr;
};

const Platform& CurrentPlatform();

}  // namespace lantern

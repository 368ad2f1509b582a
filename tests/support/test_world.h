// An empty World on a pretend machine. Any error that the engine reports fails the test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/web.h"
#include "engine/world.h"

namespace lantern {

class MemoryPrefs final : public PrefsStore {
 public:
  PrefValues Load() override { return values; }
  bool Commit(const PrefChanges& changes, bool sync_to_disk) override;

  PrefValues values;
  int syncs = 0;
  bool failing = false;
};

// Every clip lasts one second.
class RecordingMixer final : public Mixer {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    bool stopped = false;
  };

  double Seconds(const std::string& /*clip*/) override { return 1; }
  void Prepare(const std::string& /*clip*/) override {}
  Voice Play(const std::string& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override { played.at(voice).volume = volume; }
  void Stop(Voice voice) override { played.at(voice).stopped = true; }
  void SetMasterVolume(float /*volume*/) override {}

  std::vector<Played> played;
};

class PretendDevice final : public Device {
 public:
  std::string Locale() const override { return locale; }
  std::string AccountName() const override { return "qa"; }
  bool HasNetwork() const override { return online; }
  void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }

  std::string locale = "en_US";
  bool online = true;
  std::vector<std::string> opened_urls;
};

// A fresh folder that is removed again.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class TestWorld {
 public:
  // The data folder is a temporary one unless the options name another.
  explicit TestWorld(LaunchOptions options = {}, Vec2 window_pixels = {540, 960});
  TestWorld(const TestWorld&) = delete;
  ~TestWorld();

  World& world() { return *world_; }
  void Step(int frames = 1);
  void Wait(float seconds);
  // Quits, and starts an empty World on the same machine and the same saves.
  void Restart();
  // The errors reported so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors();

  SimulatedClock clock;
  MemoryPrefs prefs;
  RecordingMixer mixer;
  PretendDevice device;
  // Every line of the log.
  std::vector<std::string> log;

 private:
  void Begin();

  TemporaryFolder folder_;
  std::unique_ptr<WebClient> web_;
  LaunchOptions options_;
  Vec2 window_pixels_;
  std::vector<std::string> errors_;
  Log::Sink previous_sink_;
  std::unique_ptr<World> world_;
};

}  // namespace lantern

#include "support/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/time.h"
#include "platform/curl_client.h"
#include "platform/films.h"
#include "platform/installation.h"
#include "platform/system_fonts.h"

namespace lantern {

bool MemoryPrefs::Commit(const PrefChanges& changes, bool sync_to_disk) {
  // A failing commit changes nothing, not even the sync count. Below, a change without a value
  // erases its key.
  if (failing) return false;
  for (const auto& [key, value] : changes) {
    if (value) {
      values[key] = *value;
    } else {
      values.erase(key);
    }
  }
  syncs += sync_to_disk;
  return true;
}

Mixer::Voice RecordingMixer::Play(const std::string& clip, float volume, bool loop) {
  played.push_back({clip, volume, loop});
  // The voice is the index of the entry just added. SetVolume and Stop look it up again, so
  // entries must not be removed or reordered.
  return played.size() - 1;
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "lantern-XXXXXX") {
  // mkdtemp writes the unique name over the X's in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestWorld::TestWorld(LaunchOptions options, Vec2 window_pixels)
    : web_(MakeCurlClient()), options_(std::move(options)), window_pixels_(window_pixels) {
  if (options_.data_folder.empty()) options_.data_folder = folder_.path();
  // The sink goes in before Begin, so errors during the World's construction count too.
  previous_sink_ = Log::Redirect([this](Log::Level level, std::string_view line) {
    log.emplace_back(line);
    if (level == Log::Level::kError) errors_.emplace_back(line);
  });
  Begin();
}

TestWorld::~TestWorld() {
  // The World goes first, while the sink still listens, so errors from its shutdown are counted.
  // The sink points at this object and must be replaced before the members are destroyed.
  world_.reset();
  Log::Redirect(previous_sink_);
  if (!errors_.empty()) {
    ADD_FAILURE() << errors_.size() << " error(s) reported, first: " << errors_.front();
  }
}

void TestWorld::Begin() {
  // Fonts keep nothing of a run, so one opening serves every test.
  static const auto kFonts = MakeSystemFonts();
  static const auto kFilms = MakeFilmDecoder(FindInstallation().film_module);
  const Platform platform{.clock = &clock,
                          .prefs = &prefs,
                          .mixer = &mixer,
                          .device = &device,
                          .fonts = kFonts.get(),
                          .web = web_.get(),
                          .films = kFilms.get()};
  world_ = std::make_unique<World>(platform, options_, window_pixels_);
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step();
}

void TestWorld::Wait(float seconds) {
  // Rounds to the nearest frame, so a wait shorter than half a frame steps none.
  Step(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

void TestWorld::Restart() {
  world_->Quit();
  // The old World is destroyed before Begin builds the next, so the two do not use the same
  // platform at once.
  world_.reset();
  Begin();
}

std::vector<std::string> TestWorld::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace lantern

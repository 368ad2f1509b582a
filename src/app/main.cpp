#include <malloc.h>

#include <csignal>
#include <iostream>

#include "app/bench.h"
#include "app/drive.h"
#include "app/options.h"
#include "app/save_notices.h"
#include "app/session.h"
#include "app/window_loop.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "platform/curl_client.h"
#include "platform/desktop.h"
#include "platform/films.h"
#include "platform/installation.h"
#include "platform/silent_mixer.h"
#include "platform/speakers.h"
#include "platform/sqlite_prefs.h"
#include "platform/system_fonts.h"
#include "platform/window.h"
#include "progress/unreadable.h"

namespace lantern {
namespace {

constexpr int kBadUsage = 2;

// What is the same however the game is run.
struct Machine {
  Machine(const Options& options, const Installation& installation)
      : device(options.launch.simulated),
        films(MakeFilmDecoder(installation.film_module)),
        fonts(MakeSystemFonts(options.mode == Options::Mode::kDrive ? GlyphTiming::kAtOnce
                                                                    : GlyphTiming::kOffTheFrame)) {
    Resources::SetFolders(installation.asset_folders);
  }

  Platform With(Clock* clock, PrefsStore* prefs, Mixer* mixer) {
    return {clock, prefs, mixer, &device, fonts.get(), web.get(), films.get()};
  }

  Desktop device;
  std::unique_ptr<FilmDecoder> films;
  std::unique_ptr<Fonts> fonts;
  std::unique_ptr<WebClient> web = MakeCurlClient();
};

void Play(const Options& options, Machine& machine) {
  const auto prefs = OpenSqlitePrefs(options.launch.data_folder, TellPlayer);
  // First, since without a display nothing else is worth reporting.
  const Window::Connection connection(Window::Kind::kOnDisplay);
  SystemClock clock;
  SilentMixer silence;
  const auto speakers = Speakers::Open();
  Mixer& mixer = speakers ? static_cast<Mixer&>(*speakers) : silence;

  std::optional<World> world;
  Window window(Window::Kind::kOnDisplay, options.window_size, [&](Vec2 size) {
    world.emplace(machine.With(&clock, prefs.get(), &mixer), options.launch, size);
    OnUnreadable([] { TellPlayer(SaveTrouble::kUnreadable); });
    StartGame(options.front_end);
    PrepareFirstFrame();
  });
  RunWindowLoop(window, speakers.get());
  World::Current().Quit();
}

void ServeDrive(const Options& options, Machine& machine) {
  const auto prefs = OpenSqlitePrefs(options.launch.data_folder);
  const SystemClock real;
  SimulatedClock clock;
  clock.wall = real.Wall();
  clock.since_boot = real.SinceBoot();
  clock.boot_id = real.BootId();
  SilentMixer mixer;

  World world(machine.With(&clock, prefs.get(), &mixer), options.launch,
              options.window_size.value_or(Window::kDefaultSize));
  StartGame(options.front_end);
  Drive(clock, [&mixer] { return mixer.TakeStarted(); }).Serve(std::cin, std::cout);
  world.Quit();
}

// Left to itself, the allocator keeps the buffers in which pictures and music were decoded, and
// keeps what one thread has freed from the others.
void KeepMemoryLean() {
  constexpr int kLargeBytes = 256 << 10;
  // Enough to be kept in hand that no frame has to ask the system for its own memory.
  constexpr int kSpareBytes = 2 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  mallopt(M_TRIM_THRESHOLD, kSpareBytes);
}

int Fail(const std::exception& fault, int status) {
  std::cerr << "copper-lantern: " << fault.what() << '\n';
  return status;
}

int Run(const Options& options) try {
  // A reader that has gone, or a file at its size limit, is a failed write and not the end.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  KeepMemoryLean();
  Machine machine(options, FindInstallation());
  switch (options.mode) {
    case Options::Mode::kPlay:
      Play(options, machine);
      break;
    case Options::Mode::kDrive:
      ServeDrive(options, machine);
      break;
    case Options::Mode::kBench:
      RunBench(machine.With(nullptr, nullptr, nullptr));
      break;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  return Fail(fault, EXIT_FAILURE);
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) try {
  const auto options = lantern::ParseOptions(argc, argv);
  return options ? lantern::Run(*options) : EXIT_SUCCESS;
} catch (const std::exception& fault) {
  return lantern::Fail(fault, lantern::kBadUsage);
}

/*
 * Runs the game under measurement and prints its cost, mostly against a bare window. A Trial owns
 * a running game with its own scratch saves, simulated clock and speakers, and its player queues
 * touches before each timed step. The starts are measured first, through InOwnProcess. One
 * windowed Trial then serves the fight and the return to the menu, in that order because the
 * fight's median frame is the unit for the return, and it is destroyed before the undrawn runs
 * build theirs.
 */
#include "app/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>

#include "app/bench_player.h"
#include "app/game_state.h"
#include "app/own_process.h"
#include "app/session.h"
#include "engine/bitmap.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/speakers.h"
#include "platform/sqlite_prefs.h"
#include "platform/window.h"
#include "standins/modes.h"

namespace lantern {
namespace {

// In the forest, whose scenery costs the most.
constexpr int kFightLevel = 12;
constexpr int kFightFrames = 1200;
constexpr int kStarts = 7;
constexpr int kUndrawnFrames = 120 * Time::kFramesPerSecond;
// Game time, not real time: PlayUntil gives up after ten minutes of play, however fast they ran.
constexpr int kPatienceFrames = 600 * Time::kFramesPerSecond;

// In milliseconds.
struct Spent {
  double elapsed;
  // Over all threads.
  double cpu;
};

// std::clock counts the whole process, so cpu exceeds elapsed when several threads are busy at
// once.
Spent Measure(const Callback& work) {
  const auto began = std::chrono::steady_clock::now();
  const std::clock_t cpu_before = std::clock();
  work();
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - began;
  return {elapsed.count(),
          1000.0 * static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC};
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Sorts its own copy, so the caller's list keeps its order. The rank rounds down and nothing is
// interpolated: of 1200 frames the 99th percentile is index 1199 * 99 / 100 = 1187, with 12 ranked
// above it. An empty list makes at() throw.
double Percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values.at((values.size() - 1) * percent / 100);
}

double Mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// The least that is like a frame of the game's: one picture drawn plainly and one blended over it.
// The driver compiles a shader for each.
void DrawBareFrame(Window& window) {
  static const Bitmap kPixels(3, 3);
  static const Texture kOpaque{.opaque = true, .bitmap = &kPixels};
  static const Texture kBlended{.bitmap = &kPixels};
  const Vec2 size = window.Size();
  DrawList list;
  for (const Texture* texture : {&kOpaque, &kBlended}) {
    list.quads.push_back({.corners = {Vec2(0), Vec2(size.x, 0), size, Vec2(0, size.y)},
                          .texture = texture,
                          .uv = {0, 0, 1, 1}});
  }
  window.Draw(list);
  window.Present();
}

struct ScratchFolder {
  ScratchFolder() {
    // mkdtemp writes the real name over the X's in path, which its initialiser has already filled.
    // If this throws, the destructor does not run and nothing is removed.
    if (!mkdtemp(path.data())) throw FatalError(fmt::format("{} cannot be made", path));
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "lantern-bench-XXXXXX";
};

// One start of the game, by a player who has reached a level.
class Trial {
 public:
  enum class Kind { kInWindow, kUndrawn };

  Trial(Platform platform, int level, Kind kind)
      : prefs_(OpenSqlitePrefs(folder_.path)), speakers_(Speakers::Open()) {
    if (!speakers_) throw FatalError("the benchmark needs SDL's dummy sound driver");
    platform.clock = &clock_;
    platform.prefs = prefs_.get();
    platform.mixer = speakers_.get();
    // The level is saved before the world is built on that store, and the world exists before
    // StartGame. The saved number counts from zero, so level 12 is stored as 11. The lambda holds
    // locals by reference, so the window must be done with it when the constructor ends.
    const auto start = [&](Vec2 size) {
      prefs_->Commit({{"CURRENT_LEVEL", level - 1}}, false);
      world_.emplace(platform, LaunchOptions{.data_folder = folder_.path}, size);
      StartGame(FrontEnd::kGame);
      PrepareFirstFrame();
    };
    if (kind == Kind::kInWindow) {
      window_.emplace(Window::Kind::kOffscreen, Window::kDefaultSize, start);
    } else {
      start(Window::kDefaultSize);
    }
    standins::SetAdMode(standins::AdMode::kNoFill);
  }

  // What the player does is not counted. Without a window, nothing is drawn.
  Spent Frame(Window* window) {
    player_.Act();
    // Runs inside Step, so composing and drawing are timed with the game's logic. It uses the
    // window unchecked, and is passed on only when there is one.
    const Callback draw = [&] {
      Compose(list_);
      cost_ = window->Draw(list_);
    };
    return Measure([&] {
      world_->Step(window ? draw : Callback());
      speakers_->Update();
      if (window) window->Present();
    });
  }

  // The last of the frames that it took.
  Spent PlayUntil(const std::function<bool()>& done, Window* window) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
      const Spent spent = Frame(window);
      if (done()) return spent;
    }
    throw FatalError(fmt::format("the benchmark is stuck at {}", DescribeGame().dump()));
  }

  Window* window() { return window_ ? &*window_ : nullptr; }
  const DrawCost& cost() const { return cost_; }

 private:
  // Keep this order. Members are destroyed in reverse, so the window and the world go before the
  // speakers, saves and clock that the world was given, and the folder goes last.
  ScratchFolder folder_;
  SimulatedClock clock_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Speakers> speakers_;
  std::optional<World> world_;
  std::optional<Window> window_;
  BenchPlayer player_;
  DrawList list_;
  DrawCost cost_;
};

bool Fighting() { return DescribeGame()["screen"] == "Game"; }

StartCost StartBareWindow() {
  // Declared outside the timed work, so closing it is not counted and it is still open when the
  // peak is read.
  std::optional<Window> window;
  const Spent spent = Measure(
      [&] { DrawBareFrame(window.emplace(Window::Kind::kOffscreen, Window::kDefaultSize)); });
  return {spent.elapsed, PeakMegabytes()};
}

StartCost StartTheGame(const Platform& platform) {
  std::optional<Trial> trial;
  const Spent spent = Measure([&] {
    trial.emplace(platform, kFightLevel, Trial::Kind::kInWindow);
    trial->Frame(trial->window());
  });
  return {spent.elapsed, PeakMegabytes()};
}

// Neither figure holds the loading of the program itself. Gives the bare window's memory.
double ReportFirstFrame(const Platform& platform) {
  std::vector<double> bare, bare_megabytes, game;
  for (int start = 0; start < kStarts; ++start) {
    const StartCost cost = InOwnProcess(StartBareWindow);
    bare.push_back(cost.milliseconds);
    bare_megabytes.push_back(cost.peak_megabytes);
    game.push_back(InOwnProcess([&] { return StartTheGame(platform); }).milliseconds);
  }
  fmt::print("first frame           {:.2f} x the bare window's ({:.0f} ms, {:.0f} ms)\n",
             Percentile(game, 50) / Percentile(bare, 50), Percentile(game, 50),
             Percentile(bare, 50));
  return Percentile(bare_megabytes, 50);
}

// Gives the median frame.
double ReportFight(Trial& trial, Window& window) {
  std::vector<double> elapsed, cpu, bare_elapsed, bare_cpu, calls, coverage;
  // A fight may end before enough frames are gathered. PlayUntil then leads on to the next, and
  // its frames are not recorded. Once the board has accepted input, each frame counts until the
  // screen changes, whatever the board is doing.
  while (elapsed.size() < kFightFrames) {
    trial.PlayUntil([] { return Fighting() && DescribeGame()["board"] == "ACCEPT_INPUT"; },
                    &window);
    while (Fighting() && elapsed.size() < kFightFrames) {
      const Spent frame = trial.Frame(&window);
      // Follows each game frame directly, so both lists are equally long and meet much the same
      // load on the machine. The ratio of their means is thus the ratio of their totals.
      const Spent bare = Measure([&] {
        window.DrawAgain();
        window.Present();
      });
      elapsed.push_back(frame.elapsed);
      cpu.push_back(frame.cpu);
      bare_elapsed.push_back(bare.elapsed);
      bare_cpu.push_back(bare.cpu);
      calls.push_back(trial.cost().calls);
      coverage.push_back(trial.cost().coverage);
    }
  }
  const double median = Percentile(elapsed, 50);
  const double slow = Percentile(elapsed, 99);
  fmt::print("CPU time of a frame   {:.2f} x the bare loop's ({:.2f} ms, {:.2f} ms)\n",
             Mean(cpu) / Mean(bare_cpu), Mean(cpu), Mean(bare_cpu));
  fmt::print("draw calls            {} at most, median {}\n", Percentile(calls, 100),
             Percentile(calls, 50));
  fmt::print("window covered        {:.2f} times at most, median {:.2f}\n",
             Percentile(coverage, 100), Percentile(coverage, 50));
  fmt::print(
      "99th percentile       {:.2f} x the median frame ({:.2f} ms, {:.2f} ms); bare loop {:.2f} "
      "x\n",
      slow / median, slow, median, Percentile(bare_elapsed, 99) / Percentile(bare_elapsed, 50));
  return median;
}

void ReportReturnToMenu(Trial& trial, Window& window, double median_frame) {
  // Lives in the current scene, so its handle turning empty marks the frame that tears the scene
  // down. Only that frame and the one drawn after it count: 30 ms and 10 ms against a median of 8
  // ms give 5.0 frames.
  const Handle<Object> marker = Object::Create("GoesWithTheScene");
  const double building = trial.PlayUntil([&marker] { return !marker; }, nullptr).elapsed;
  const double total = building + trial.Frame(&window).elapsed;
  fmt::print("back to the menu      {:.1f} frames ({:.1f} ms)\n", total / median_frame, total);
}

void ReportUndrawnSpeed(const Platform& platform, int level) {
  Trial trial(platform, level, Trial::Kind::kUndrawn);
  trial.PlayUntil(Fighting, nullptr);
  double elapsed = 0;
  for (int frame = 0; frame < kUndrawnFrames; ++frame) elapsed += trial.Frame(nullptr).elapsed;
  // Game time over measured time, both in milliseconds: 120 s of play is 120000, so 600 ms of work
  // prints 200 x.
  fmt::print("undrawn, level {:<6} {:.0f} x real time\n", level,
             1000.0 * kUndrawnFrames / Time::kFramesPerSecond / elapsed);
}

}  // namespace

void RunBench(Platform platform) {
  // Sound is decoded and mixed as in play, but not heard.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Nothing here listens for the event that SDL would make of an interrupt.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  // Both variables must be set by now, since this opens the first speakers and windows.
  const double bare_megabytes = ReportFirstFrame(platform);

  std::optional<Trial> trial(std::in_place, platform, kFightLevel, Trial::Kind::kInWindow);
  Window& window = *trial->window();
  ReportReturnToMenu(*trial, window, ReportFight(*trial, window));
  // Read before the undrawn runs, so they cannot raise the peak.
  fmt::print("peak memory           {:.0f} MB above the bare window's {:.0f} MB\n",
             PeakMegabytes() - bare_megabytes, bare_megabytes);
  trial.reset();

  for (const int level : {1, 125}) ReportUndrawnSpeed(platform, level);
}

}  // namespace lantern

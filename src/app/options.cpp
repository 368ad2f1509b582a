/*
 * Turns the command line into Options, or into nothing when the parser has already answered, as
 * for --help and --version. Callbacks store the size, seed and mode while the line is parsed. What
 * needs the whole line, namely the front end, the simulated flag and the default data folder, is
 * worked out afterwards. Bad input leaves as std::invalid_argument.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <random>

#include "app/words.h"
#include "platform/desktop.h"

namespace lantern {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

Vec2 ParseSize(std::string_view text) {
  const auto cross = text.find('x');
  // A side that cannot be read becomes 0, which the range check refuses with the same message.
  // Without an x the height is 0 as well: 540x960 passes, while 540 and 540x50 do not.
  const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) >= kShortestSide && std::max(width, height) <= kLongestSide)
    return {width, height};
  throw std::invalid_argument(
      fmt::format("--size {} is not WIDTHxHEIGHT, such as 540x960, with each from {} to {}", text,
                  kShortestSide, kLongestSide));
}

std::uint64_t ParseSeed(std::string_view text) {
  if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
  throw std::invalid_argument(fmt::format("--seed {} is not a whole number of 0 or more", text));
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  LaunchOptions& launch = options.launch;
  // Holds unless --seed overwrites it during parsing.
  launch.seed = std::random_device()();

  CLI::App line("Copper Lantern Tale: chain snacks, swing a sword, save supper.", "copper-lantern");
  line.set_version_flag("--version", "Copper Lantern Tale " LANTERN_VERSION,
                        "Print the version and exit");
  std::string start = "game";
  line.add_option("--start", start, "The game (default), the world map or the layout editor")
      ->check(CLI::IsMember({"game", "map", "editor"}).description(""))
      ->type_name("game|map|editor");
  line.add_option("--data", launch.data_folder, "The folder for saves and settings")
      ->type_name("DIR");
  line.add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.window_size = ParseSize(text); },
          "The window in pixels (default 540x960, or less to fit the display)")
      ->type_name("WxH");
  line.add_option_function<std::string>(
          "--seed", [&](const std::string& text) { launch.seed = ParseSeed(text); },
          "Fix the random numbers")
      ->type_name("N");
  line.add_flag("--dev", launch.developer, "Place the developer tools");
  auto* drive = line.add_flag_callback(
      "--drive", [&] { options.mode = Options::Mode::kDrive; },
      "No window, no sound, simulated time: obey commands on standard input");
  line.add_flag_callback(
          "--bench", [&] { options.mode = Options::Mode::kBench; },
          "Play a fixed fight and print what it costs")
      ->excludes(drive);

  // Success derives from ParseError, so it has to be caught first. What ParseSize and ParseSeed
  // throw is neither, and passes through with its own wording.
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    line.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& fault) {
    throw std::invalid_argument(fmt::format("{} (see --help)", fault.what()));
  }
  // The parser admits only the three names, so the last branch is "game".
  options.front_end = start == "map"      ? FrontEnd::kMap
                      : start == "editor" ? FrontEnd::kEditor
                                          : FrontEnd::kGame;
  // Must follow parsing, which sets the mode: true for both the drive and the benchmark.
  launch.simulated = options.mode != Options::Mode::kPlay;
  // An empty name given with --data also ends up as the default.
  if (launch.data_folder.empty()) launch.data_folder = DefaultDataFolder();
  return options;
}

}  // namespace lantern

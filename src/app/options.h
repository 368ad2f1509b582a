// The command line.
#pragma once

#include <optional>

#include "core/front_end.h"
#include "engine/launch.h"
#include "engine/math.h"

namespace lantern {

struct Options {
  enum class Mode { kPlay, kDrive, kBench };

  Mode mode = Mode::kPlay;
  FrontEnd front_end = FrontEnd::kGame;
  LaunchOptions launch;
  std::optional<Vec2> window_size;
};

// Empty when the line only asked for the help or the version, which has then been printed. Throws a
// std::invalid_argument that says in one line what is wrong with it.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace lantern

// How this run of the game was started.
#pragma once

#include <cstdint>
#include <string>

namespace lantern {

struct LaunchOptions {
  // Where saves and settings live.
  std::string data_folder;
  std::uint64_t seed = 1;
  bool developer = false;
  // Time moves only with frames, and the same input must give the same run.
  bool simulated = true;
};

const LaunchOptions& Launch();

}  // namespace lantern

// What a start costs can be measured only once in a process, so the benchmark makes new ones.
#pragma once

#include <functional>

namespace lantern {

struct StartCost {
  double milliseconds = 0;
  double peak_megabytes = 0;
};

// Runs `start` in a copy of this process, which must not have any other thread yet. Throws a
// FatalError when it fails there.
StartCost InOwnProcess(const std::function<StartCost()>& start);

}  // namespace lantern

/*
 * Forks a child that runs one start and sends its cost back through a pipe as raw bytes, while the
 * parent waits for them and then reaps the child.
 */
#include "app/own_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "engine/log.h"

namespace lantern {
namespace {

bool Report(const std::function<StartCost()>& start, int pipe) try {
  const StartCost cost = start();
  return write(pipe, &cost, sizeof cost) == sizeof cost;
} catch (const std::exception& fault) {
  Log::Error(fault.what());
  return false;
}

}  // namespace

StartCost InOwnProcess(const std::function<StartCost()>& start) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw FatalError("the benchmark cannot open a pipe");
  const auto [from_child, to_parent] = ends;
  const pid_t child = fork();
  // _exit skips the exit handlers and stdio buffers copied from the parent.
  if (child == 0) _exit(Report(start, to_parent) ? EXIT_SUCCESS : EXIT_FAILURE);

  // With this write end still open, read would hang if the child died silently.
  close(to_parent);
  StartCost cost;
  const bool reported = read(from_child, &cost, sizeof cost) == sizeof cost;
  close(from_child);
  if (child > 0) waitpid(child, nullptr, 0);
  if (!reported) throw FatalError("a start that the benchmark was timing has failed");
  return cost;
}

}  // namespace lantern

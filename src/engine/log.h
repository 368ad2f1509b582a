// The engine's log (standard error), and the two ways in which things go wrong.
//
// An ordinary exception that escapes a component, routine, tween or click is reported and ends only
// that call; tests fail on any such report. A FatalError ends the game with its one-line message.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace lantern {

// Content without which the game cannot go on. What the failing frame wrote is not saved.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Log {

enum class Level { kInfo, kWarning, kError };
using Sink = std::function<void(Level, std::string_view)>;

// Safe on any thread.
void Info(std::string_view message);
// Something outside the game's control went wrong, and the game copes.
void Warning(std::string_view message);
// A fault of the game's own.
void Error(std::string_view message);

int ErrorCount();

// Sends the log elsewhere (an empty sink is standard error) and returns the previous sink.
Sink Redirect(Sink sink);

}  // namespace Log

// Runs `call`, reporting instead of passing on any exception but a FatalError.
template <typename Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace lantern

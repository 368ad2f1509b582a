// Runs the current World a frame at a time, on commands of one line that are each answered with one
// line of JSON. It offers nothing that a finger and a device could not do. See docs/driving.md.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace lantern {

class SimulatedClock;
class Window;

class Drive {
 public:
  using TakeSounds = std::function<std::vector<std::string>()>;

  Drive(SimulatedClock& clock, TakeSounds take_sounds);
  ~Drive();

  // A bad command changes nothing.
  nlohmann::ordered_json Obey(const std::string& line);
  // Until `quit`, the end of the input, or the game's own wish to close.
  void Serve(std::istream& commands, std::ostream& answers);

 private:
  class Words;
  using Json = nlohmann::ordered_json;

  void Resume(Words& words);
  void Shot(Words& words, Json& answer);

  SimulatedClock& clock_;
  TakeSounds take_sounds_;
  // Opened for the first `shot`.
  std::unique_ptr<Window> window_;
  bool quit_ = false;
};

}  // namespace lantern

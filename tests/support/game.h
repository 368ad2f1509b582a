// The real game in this process, played as a finger would play it: the harness of scenario tests.
//
//   Game game({.prefs = {{"CURRENT_LEVEL", 3}}});
//   game.Tap("PlayButton");
//   game.WaitFor("board", "ACCEPT_INPUT");
//   game.Drag({{0, 0}, {1, 0}, {2, 0}});
//
// What cannot be done (a control that never comes within reach, a state that never arrives) throws,
// which ends the test with a message that says what was on the screen.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/drive.h"
#include "app/sight.h"
#include "core/front_end.h"
#include "support/test_world.h"

namespace lantern {

struct GameSetup {
  PrefValues prefs;
  FrontEnd start = FrontEnd::kGame;
  std::uint64_t seed = 1;
  Vec2 window{540, 960};
  std::string locale = "en_US";
  bool developer = false;
  // The text of settings.json.
  std::string settings;
  // When false, the test begins on the loading screen's first frame.
  bool skip_loading = true;
};

class Game : public TestWorld {
 public:
  using Json = nlohmann::ordered_json;
  struct Cell {
    int column;
    // From the top.
    int row;
  };
  static constexpr float kPatienceSeconds = 60;

  explicit Game(GameSetup setup = {});

  // Any command of the drive protocol.
  Json Command(const std::string& line);
  Json State() const;
  std::vector<std::string> Texts() const;
  // Whether any visible text contains this.
  bool Shows(std::string_view words) const;
  // Visible and within reach.
  bool HasControl(std::string_view name) const;
  // The clips started since the last call.
  std::vector<std::string> Sounds();

  // False when the time runs out first.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, float seconds = kPatienceSeconds);
  // Until a field of the state has that value.
  void WaitFor(const std::string& field, const Json& value, float seconds = kPatienceSeconds);
  void WaitForControl(std::string_view name, float seconds = kPatienceSeconds);

  // Waits for the control to come within reach and to rest, then presses and releases it at the
  // pixel that reaches it.
  void Tap(std::string_view name);
  void TapAt(Vec2 pixel);
  // Through the cells of the board, a frame to each, and lets go.
  void Drag(const std::vector<Cell>& cells);
  Vec2 CentreOf(Cell cell) const;
  void Key(const std::string& name);
  // Taps through the conversation that is running, if one is. Choices get these answers, counted
  // from 0, and after them the first.
  void HearOut(const std::vector<int>& answers = {});

  // "reward", "skip", "fail", "none" or "manual"; "confirm", "cancel" or "manual".
  void Ads(const std::string& mode) { Command("ads " + mode); }
  void Store(const std::string& mode) { Command("store " + mode); }
  void Pause() { Command("pause"); }
  void Resume(double seconds_away) { Command("resume " + std::to_string(seconds_away)); }
  // Quits, and starts again on the same saves after that long.
  void Restart(double seconds_away = 0);
  void Shot(const std::string& file) { Command("shot " + file); }

 private:
  void Start();
  [[noreturn]] void GiveUp(const std::string& what) const;

  FrontEnd front_end_;
  bool skip_loading_;
  std::size_t sounds_taken_ = 0;
  Drive drive_;
};

}  // namespace lantern

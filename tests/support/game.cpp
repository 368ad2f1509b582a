/*
 * Drives the whole game from a test by running frames and queuing touches, then reading back what
 * is visible. Waiting goes through StepUntil, which runs one frame at a time until a condition
 * holds or its time runs out. Tap and the named waits build on it and turn a timeout into an
 * exception through GiveUp. Text commands take another path, through the drive, which shares the
 * list of played clips with Sounds. Start runs at construction and again after each Restart, so
 * both begin the game in the same way.
 */
#include "support/game.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "app/game_state.h"
#include "app/session.h"
#include "core/start_up.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "level/dialogue_state.h"

namespace lantern {
namespace {

// Cells along each side of the board; CentreOf divides columns and rows alike by it.
constexpr float kBoardCells = 6;

// Takes the first control that has this name and is reachable. An unreachable one of the same name
// is passed over, so it cannot hide a usable one behind it.
std::optional<Vec2> ReachablePixel(std::string_view name) {
  for (const SeenControl& control : VisibleControls()) {
    if (control.reachable && control.name == name) return TouchPixel(control.rect);
  }
  return std::nullopt;
}

}  // namespace

// The base class has already built an empty World here. Saves, locale and settings must all be in
// place before Start, since that is where the game itself begins.
Game::Game(GameSetup setup)
    : TestWorld({.seed = setup.seed, .developer = setup.developer}, setup.window),
      front_end_(setup.start),
      skip_loading_(setup.skip_loading),
      drive_(clock, [this] { return Sounds(); }) {
  prefs.values = std::move(setup.prefs);
  device.locale = setup.locale;
  if (!setup.settings.empty())
    std::ofstream(Launch().data_folder + "/settings.json") << setup.settings;
  Start();
}

void Game::Start() {
  StartGame(front_end_);
  if (!skip_loading_) return;
  if (!StepUntil([] { return ActiveScene() != kStartUpScene; }))
    GiveUp("the loading screen never ended");
  // One more frame after the scene has changed, so a test does not begin on the very frame of the
  // switch.
  Step();
}

void Game::Restart(double seconds_away) {
  TestWorld::Restart();
  // Time moves while no game is running, so the new run finds it already passed. The mixer
  // outlives the restart, which keeps sounds_taken_ a valid position in its list.
  clock.Advance(seconds_away);
  Start();
}

Game::Json Game::Command(const std::string& line) {
  Json answer = drive_.Obey(line);
  if (answer["ok"] != true) GiveUp(answer["error"].get<std::string>());
  return answer;
}

Game::Json Game::State() const { return DescribeGame(); }

std::vector<std::string> Game::Texts() const {
  std::vector<std::string> texts;
  for (const SeenText& seen : VisibleTexts()) texts.push_back(seen.text);
  return texts;
}

bool Game::Shows(std::string_view words) const {
  return std::ranges::any_of(
      Texts(), [words](const std::string& text) { return text.find(words) != text.npos; });
}

bool Game::HasControl(std::string_view name) const { return ReachablePixel(name).has_value(); }

// Moves a cursor along the mixer's list, which itself is left whole. The drive reads through the
// same cursor, so a clip it has taken is not returned here again.
std::vector<std::string> Game::Sounds() {
  std::vector<std::string> clips;
  for (; sounds_taken_ < mixer.played.size(); ++sounds_taken_)
    clips.push_back(mixer.played[sounds_taken_].clip);
  return clips;
}

// The condition is tested before the clock, so one that already holds costs no frame, and one that
// comes true on the last frame still counts.
bool Game::StepUntil(const std::function<bool()>& done, float seconds) {
  const double deadline = Time::RealNow() + seconds;
  while (!done()) {
    if (Time::RealNow() >= deadline) return false;
    Step();
  }
  return true;
}

void Game::WaitFor(const std::string& field, const Json& value, float seconds) {
  // State() gives a temporary, and indexing it with an unknown field yields null. A misspelt field
  // therefore shows up as a timeout, not as a lookup error.
  if (StepUntil([&] { return State()[field] == value; }, seconds)) return;
  GiveUp(fmt::format("{} never became {}", field, value.dump()));
}

void Game::WaitForControl(std::string_view name, float seconds) {
  if (StepUntil([&] { return HasControl(name); }, seconds)) return;
  GiveUp(fmt::format("{} never came within reach", name));
}

void Game::Tap(std::string_view name) {
  constexpr float kRestingPixelsPerFrame = 2;
  std::optional<Vec2> pixel;
  // Compares this frame's pixel with the last one, so at least one frame passes before a tap. A
  // move from x 100 to 101.5 counts as rest, one to 103 does not. If the control goes out of
  // reach, pixel becomes empty and the comparison starts afresh.
  const auto rests = [&] {
    const auto before = std::exchange(pixel, ReachablePixel(name));
    return before && pixel && glm::distance(*before, *pixel) < kRestingPixelsPerFrame;
  };
  if (!StepUntil(rests) || !pixel) GiveUp(fmt::format("{} never came within reach", name));
  TapAt(*pixel);
}

void Game::TapAt(Vec2 pixel) {
  Input::QueuePress(pixel);
  Input::QueueRelease();
  Step(2);
}

void Game::Drag(const std::vector<Cell>& cells) {
  // An empty list throws here, before anything is queued. The first cell gets both the press and a
  // move, so three cells take four frames, the last for the release.
  Input::QueuePress(CentreOf(cells.at(0)));
  for (const Cell cell : cells) {
    Input::QueueMove(CentreOf(cell));
    Step();
  }
  Input::QueueRelease();
  Step();
}

Vec2 Game::CentreOf(Cell cell) const {
  const Json rect = State()["board_rect"];
  if (rect.is_null()) GiveUp("there is no board");
  const auto at = [&rect](int index) { return rect[index].get<float>(); };
  // Half a cell is added to reach the middle: column 0 lies at 0.5 / 6, about 0.083 of the width,
  // and column 5 at 5.5 / 6, about 0.917. The rectangle is read anew on each call, so a board that
  // has moved is still hit.
  return Rect{at(0), at(1), at(2), at(3)}.At((Vec2(cell.column, cell.row) + 0.5f) / kBoardCells);
}

void Game::Key(const std::string& name) {
  Command("key " + name);
  Step();
}

void Game::HearOut(const std::vector<int>& answers) {
  const double deadline = Time::RealNow() + kPatienceSeconds;
  auto answer = answers.begin();
  while (DialogueState::State() == eTIRQState::Active) {
    if (Time::RealNow() >= deadline) GiveUp("the conversation never ended");
    if (HasControl("Answer0")) {
      // With answers {1}, the first choice taps Answer1 and later ones Answer0. The iterator
      // advances only when a choice is on screen, so plain lines use up no answer.
      Tap("Answer" + std::to_string(answer == answers.end() ? 0 : *answer++));
    } else {
      Tap("ContinueButton");
    }
    Wait(0.2f);
  }
}

// Controls that are visible but out of reach are listed in parentheses, which tells a blocked
// button from an absent one.
void Game::GiveUp(const std::string& what) const {
  std::string controls;
  for (const SeenControl& control : VisibleControls()) {
    controls += control.reachable ? " " + control.name : " (" + control.name + ")";
  }
  throw std::runtime_error(fmt::format("{}\ncontrols:{}\ntexts: {}\nstate: {}", what, controls,
                                       Json(Texts()).dump(), State().dump()));
}

}  // namespace lantern

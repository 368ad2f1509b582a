/*
 * Turns text commands into input, steps and settings for the current World, and answers each with
 * one JSON object. Serve reads the lines and hands them to Obey, which picks the command and lets
 * Words read its arguments. A BadCommand thrown on the way becomes an answer with ok false.
 * Touches and keys are only queued, so they wait for a later step.
 */
#include "app/drive.h"

#include <fmt/core.h>

#include <istream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_state.h"
#include "app/session.h"
#include "app/sight.h"
#include "app/words.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/window.h"
#include "standins/modes.h"

namespace lantern {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kFarthestPixel = 1e6f;
constexpr double kLongestAbsence = 1e10;

struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<std::string> ParseKey(std::string_view word) {
  if (word == "escape" || word == "return" || word == "up" || word == "down")
    return std::string(word);
  return std::nullopt;
}

// Stops early once the game asks to close, so even the largest count accepted ends there.
void Step(int frames) {
  for (int i = 0; i < frames && !World::Current().quit_requested(); ++i) World::Current().Step();
}

void DescribeView(Json& answer) {
  answer["texts"] = answer["controls"] = Json::array();
  for (const auto& [text, rect, overflows] : VisibleTexts()) {
    answer["texts"].push_back(
        {{"text", text}, {"rect", DescribeRect(rect)}, {"overflows", overflows}});
  }
  for (const auto& [name, rect, reachable] : VisibleControls()) {
    answer["controls"].push_back(
        {{"name", name}, {"rect", DescribeRect(rect)}, {"reachable", reachable}});
  }
}

}  // namespace

// A command line. Each way of reading its arguments takes them all, and throws a BadCommand when
// they are anything else, so a command is known to be good before it has any effect.
class Drive::Words {
 public:
  explicit Words(const std::string& line) : rest_(line) { rest_ >> command_; }

  const std::string& command() const { return command_; }

  void None() {
    if (!Next().empty()) Refuse("nothing after it");
  }

  // A missing argument reaches parse as an empty word. The second Next must find nothing, so "step
  // 5 6" is refused before a single frame has run.
  auto One(const auto& parse, std::string_view expected) {
    const auto value = parse(Next());
    if (!value || !Next().empty()) Refuse(expected);
    return *value;
  }

  template <typename T>
  T Amount(T most, std::string_view expected) {
    const T amount = One(ParseNumber<T>, expected);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(amount >= 0 && amount <= most)) Refuse(expected);
    return amount;
  }

  Vec2 Point() {
    // Read first but judged last: One must still take Y and see that nothing follows. The negated
    // test below also refuses NaN.
    const auto x = ParseNumber<float>(Next());
    const float y = One(ParseNumber<float>, "X and Y");
    if (!x || !(std::abs(*x) <= kFarthestPixel && std::abs(y) <= kFarthestPixel)) Refuse("X and Y");
    return {*x, y};
  }

  // It may hold spaces.
  std::string FileName() {
    std::string name;
    // Takes the rest of the line, and the trimming below drops a carriage return left by a CRLF
    // line ending.
    std::getline(rest_ >> std::ws, name);
    name.erase(name.find_last_not_of(" \t\r") + 1);
    if (name.empty()) Refuse("a file name");
    return name;
  }

 private:
  std::string Next() {
    std::string word;
    rest_ >> word;
    return word;
  }

  [[noreturn]] void Refuse(std::string_view expected) const {
    throw BadCommand(fmt::format("{} takes {}", command_, expected));
  }

  std::istringstream rest_;
  std::string command_;
};

Drive::Drive(SimulatedClock& clock, TakeSounds take_sounds)
    : clock_(clock), take_sounds_(std::move(take_sounds)) {}

Drive::~Drive() = default;

// The try block covers the whole function, the making of Words included. A half-filled answer is
// dropped on a BadCommand, so the reply holds just ok and error.
Json Drive::Obey(const std::string& line) try {
  Words words(line);
  const std::string& command = words.command();
  Json answer{{"ok", true}};
  if (command == "step") {
    Step(words.Amount(std::numeric_limits<int>::max(), "a number of frames"));
  } else if (command == "down") {
    Input::QueuePress(words.Point());
  } else if (command == "move") {
    Input::QueueMove(words.Point());
  } else if (command == "up") {
    words.None();
    Input::QueueRelease();
  } else if (command == "key") {
    Input::QueueKey(words.One(ParseKey, "escape, return, up or down"));
  } else if (command == "pause") {
    words.None();
    World::Current().SetPaused(true);
  } else if (command == "resume") {
    Resume(words);
  } else if (command == "ads") {
    standins::SetAdMode(words.One(standins::ParseAdMode, "reward, skip, fail, none or manual"));
  } else if (command == "store") {
    standins::SetStoreMode(words.One(standins::ParseStoreMode, "confirm, cancel or manual"));
  } else if (command == "view") {
    words.None();
    DescribeView(answer);
  } else if (command == "state") {
    words.None();
    answer.update(DescribeGame());
  } else if (command == "sounds") {
    words.None();
    answer["clips"] = take_sounds_();
  } else if (command == "shot") {
    Shot(words, answer);
  } else if (command == "quit") {
    words.None();
    quit_ = true;
  } else {
    throw BadCommand(fmt::format("there is no command \"{}\"", command));
  }
  return answer;
} catch (const BadCommand& fault) {
  return {{"ok", false}, {"error", fault.what()}};
}

void Drive::Serve(std::istream& commands, std::ostream& answers) {
  std::string line;
  // answers is tested before the next line is read, so no further command is obeyed once an answer
  // could not be written.
  while (!quit_ && !World::Current().quit_requested() && answers && std::getline(commands, line)) {
    // endl flushes, without which a client that waits for each answer could hang. The replace
    // handler keeps text that is not valid UTF-8 from making dump throw.
    answers << Obey(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

void Drive::Resume(Words& words) {
  // Read before the pause, so a bad number leaves the world as it was. The clock then moves while
  // the world is paused, which makes the seconds an absence and not play.
  const double seconds = words.Amount(kLongestAbsence, "a number of seconds");
  // Nothing comes back without having left.
  World::Current().SetPaused(true);
  clock_.Advance(seconds);
  World::Current().SetPaused(false);
}

void Drive::Shot(Words& words, Json& answer) {
  const std::string file = words.FileName();
  if (!window_) window_ = std::make_unique<Window>(Window::Kind::kOffscreen, Screen::Size());
  DrawList list;
  Compose(list);
  const DrawCost cost = window_->Draw(list);
  answer["draw_calls"] = cost.calls;
  answer["coverage"] = cost.coverage;
  // A picture that cannot be saved is answered as a bad command, and the drive goes on.
  try {
    window_->SavePng(file);
  } catch (const std::runtime_error& fault) {
    throw BadCommand(fault.what());
  }
}

}  // namespace lantern

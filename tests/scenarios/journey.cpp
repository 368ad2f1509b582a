/*
 * Drives a fight through the same touches a player would make and reads the outcome from the
 * game's state, its view and its analytics file. PlayUntil is the centre: it lets time run until
 * the goal is met or a move is due, and PlayChain makes the move. EnterFight, Win and Lose differ
 * in the goal they hand to it. A condition may also act on the game, as the one in Lose does.
 */
#include "journey.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "battle/hero.h"
#include "engine/text.h"
#include "engine/view.h"

namespace lantern::journey {
namespace {

using Chain = std::vector<Game::Cell>;

// A tile with two neighbours of its kind is the middle of a chain.
Chain AnyChain(const Game::Json& tiles) {
  const std::set<Game::Json> snacks = {"CANDY", "COCA", "POTATOFIRING", "CHEESE", "CAKE"};
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const Game::Json& kind = tiles[row][column];
      if (!snacks.contains(kind)) continue;
      Chain alike;
      // The bounds keep the search on the board: for row 0 it covers rows 0 and 1.
      for (int r = std::max(row - 1, 0); r <= std::min(row + 1, 5); ++r) {
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, 5); ++c) {
          if ((r != row || c != column) && tiles[r][c] == kind) alike.push_back({c, r});
        }
      }
      // The two ends need not touch each other, as the drag passes through the middle. Tiles are
      // indexed row first, but cells are written column first.
      if (alike.size() >= 2) return {alike[0], {column, row}, alike[1]};
    }
  }
  return {};
}

}  // namespace

GameSetup Save(PrefValues changes, int test_segment) {
  // Inserting leaves keys that are already there untouched, which is how the caller's values win
  // over these.
  changes.insert({
      {"CURRENT_LEVEL", 2},
      {"HERO_1_UNLOCK", 1},
      {"dataCreatePlayerObscured", fmt::format(R"({{"testSegmentId":{}}})", test_segment)},
  });
  return {.prefs = std::move(changes)};
}

bool IsPlayersTurn(const Game& game) {
  const Game::Json state = game.State();
  return state["screen"] == "Game" && state["battle"] == "IDLE" &&
         state["board"] == "ACCEPT_INPUT" && WVKCharacterHero::IsIdle();
}

void EnterFight(Game& game) {
  game.Tap("PlayButton");
  game.Wait(1);
  // The goal is the very state in which a move is due, so this returns before any chain is played.
  PlayUntil(game, [&] { return IsPlayersTurn(game); });
}

void PlayChain(Game& game) {
  const Game::Json state = game.State();
  Chain chain;
  for (const Game::Json& cell : state["tutorial"]) chain.push_back({cell[0], cell[1]});
  if (chain.empty()) chain = AnyChain(state["tiles"]);
  if (!chain.empty()) game.Drag(chain);
  // Time moves on even when no chain was found, so the next look at the board is a later one.
  game.Wait(0.3f);
}

void PlayUntil(Game& game, const std::function<bool()>& done) {
  constexpr int kMostMoves = 60;
  for (int move = 0; move < kMostMoves; ++move) {
    // The goal is checked before a move is made, so a turn that already meets it is left unplayed.
    // Running out of time or of moves ends in the exception below.
    if (!game.StepUntil([&] { return done() || IsPlayersTurn(game); })) break;
    if (done()) return;
    PlayChain(game);
  }
  throw std::runtime_error("the fight never got there: " + game.State().dump());
}

void Win(Game& game) {
  PlayUntil(game, [&] { return game.State()["screen"] == "LevelWin"; });
  game.WaitForControl("ContinueButton");
}

void Lose(Game& game) {
  PlayUntil(game, [&] {
    // Only health above 1 is lowered. Setting it regardless would lift a hero who has just dropped
    // to 0 back to 1.
    if (WVKCharacterHero::currentHeroHealth() > 1) WVKCharacterHero::SetCurrentHeroHealth(1);
    return game.State()["screen"] == "LevelLose";
  });
  game.WaitForControl("ContinueButton");
}

int Gold(const Game& game) { return game.State()["gold"]; }

Rect OutlinedInk(const Text& label, const Placement& placement) {
  // The outline is a share of the letter size: 0.1 of size 40 at 1.5 pixels per unit is 6 pixels,
  // which widens the ink by 12.
  const float outline = label.look.outline * label.look.size * placement.PixelsPerUnit();
  const Rect ink = placement.Bounds(label.InkBounds());
  return {ink.x - outline, ink.y - outline, ink.width + 2 * outline, ink.height + 2 * outline};
}

std::vector<LabelBeside> LabelsBeside(const View& view,
                                      const std::function<bool(const Graphic&)>& is_picture) {
  // Pictures are gathered in a pass of their own because a label may be drawn before the picture
  // beside it. If two pictures share a parent, the later one counts.
  std::map<const Object*, Rect> pictures;
  for (const auto& [graphic, placement] : view.graphics()) {
    if (is_picture(*graphic))
      pictures[graphic->object().parent()] = placement.Bounds(graphic->object().LocalRect());
  }
  std::vector<LabelBeside> labels;
  for (const auto& [graphic, placement] : view.graphics()) {
    const auto* label = dynamic_cast<const Text*>(graphic);
    const auto picture = label ? pictures.find(label->object().parent()) : pictures.end();
    if (picture == pictures.end() || label->text.empty()) continue;
    labels.push_back({label, !OutlinedInk(*label, placement).Intersect(picture->second).empty()});
  }
  return labels;
}

int Reported(const std::string& event, const std::string& value) {
  std::ifstream file(Launch().data_folder + "/analytics.jsonl");
  int count = 0;
  for (std::string line; std::getline(file, line);) {
    Game::Json record = Game::Json::parse(line);
    if (record["event"] != event) continue;
    const Game::Json& values = record["params"];
    // A record adds one at most, however many of its parameters equal the value. Without a value,
    // the event's name is enough.
    count += value.empty() || std::find(values.begin(), values.end(), value) != values.end();
  }
  return count;
}

}  // namespace lantern::journey

/*
 * Plays by queueing at most one touch event a frame. Act drains the stroke point by point, lifts
 * the finger on the frame after the last, and only with nothing left to do calls Plan, on every
 * tenth frame. Plan presses a button that leads on if one can be reached; otherwise, when the
 * board accepts input, it turns a chain of tiles into the next stroke.
 */
#include "app/bench_player.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/game_state.h"
#include "app/sight.h"
#include "engine/input.h"
#include "engine/time.h"

namespace lantern {
namespace {

using Json = nlohmann::ordered_json;
using Chain = std::vector<glm::ivec2>;

constexpr int kSide = 6;
constexpr std::size_t kLongEnough = 7;
constexpr int kFramesBetweenLooks = 10;
constexpr int kFramesOnATile = 4;

bool IsSnack(const Json& tile) {
  return tile == "CANDY" || tile == "COCA" || tile == "POTATOFIRING" || tile == "CHEESE" ||
         tile == "CAKE";
}

// Depth-first search over the eight neighbours, with chain as the path so far, undone after each
// try. Only a longer chain replaces best, so the first found wins a tie, and the search ends once
// best holds kLongEnough tiles.
void Extend(const Json& tiles, Chain& chain, Chain& best) {
  if (chain.size() > best.size()) best = chain;
  const glm::ivec2 last = chain.back();
  for (int row = std::max(0, last.y - 1); row <= std::min(kSide - 1, last.y + 1); ++row) {
    for (int column = std::max(0, last.x - 1); column <= std::min(kSide - 1, last.x + 1);
         ++column) {
      const glm::ivec2 next(column, row);
      if (best.size() >= kLongEnough) return;
      if (tiles[row][column] != tiles[last.y][last.x] || std::ranges::count(chain, next) > 0)
        continue;
      chain.push_back(next);
      Extend(tiles, chain, best);
      chain.pop_back();
    }
  }
}

Chain ChooseChain(const Json& state) {
  Chain best;
  // Cells that a tutorial requires come before any search. The field is null without them, and
  // looping over null does nothing.
  for (const Json& cell : state["tutorial"])
    best.emplace_back(cell[0].get<int>(), cell[1].get<int>());
  if (!best.empty()) return best;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      Chain chain{{column, row}};
      if (IsSnack(state["tiles"][row][column])) Extend(state["tiles"], chain, best);
    }
  }
  return best;
}

}  // namespace

void BenchPlayer::Act() {
  if (!stroke_.empty()) {
    touching_ ? Input::QueueMove(stroke_.front()) : Input::QueuePress(stroke_.front());
    touching_ = true;
    stroke_.pop_front();
  } else if (touching_) {
    Input::QueueRelease();
    touching_ = false;
  } else if (Time::Frame() % kFramesBetweenLooks == 0) {
    Plan();
  }
}

void BenchPlayer::Plan() {
  for (const auto& [name, rect, reachable] : VisibleControls()) {
    if (reachable && (name == "PlayButton" || name == "ContinueButton" || name == "MercyButton")) {
      stroke_ = {rect.centre()};
      return;
    }
  }
  const Json state = DescribeGame();
  if (state["board"] != "ACCEPT_INPUT") return;
  const auto at = [&state](int index) { return state["board_rect"][index].get<float>(); };
  const Rect board{at(0), at(1), at(2), at(3)};
  for (const glm::ivec2 cell : ChooseChain(state)) {
    // Each tile's centre is repeated for four frames, so a chain of 5 takes 20. Column 2 lies (2 +
    // 0.5) / 6 of the way across.
    stroke_.insert(stroke_.end(), kFramesOnATile, board.At((Vec2(cell) + 0.5f) / float{kSide}));
  }
}

}  // namespace lantern

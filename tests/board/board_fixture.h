// A fight whose board a test lays out as a picture, one letter to a cell:
//
//   c candy   o cup   f fries   h cheese   k cake   3 4 5 multipliers
//   B bomb    R rock  # solid   _ an empty cell (only when read back)
//   . a snack other than candy, chosen so that no two such cells make a pair
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/tile.h"
#include "support/game.h"

namespace lantern {

using BOARD::BoardState;
using BOARD::WVKBOARDSTATE;
using Cells = std::vector<MPosition>;
using Picture = std::vector<std::string>;

class BoardFixture : public testing::Test {
 protected:
  // Plays that level up to the first move.
  explicit BoardFixture(int level = 3);
  // Loads the game scene again, as leaving a level does, and plays up to the first move.
  void RestartFight();

  // Rows and cells that the picture leaves out are dots.
  void Lay(const Picture& picture);
  static char LetterAt(MPosition cell);
  static WVKTile& TileAt(MPosition cell);
  static WVKBOARDSTATE& Board() { return *WVKBOARDSTATE::Instance(); }
  static Cells CellsOf(const TileList& tiles);
  static Cells Chain() { return CellsOf(Board().selected_items); }

  // The finger. Each of these takes one frame.
  void Press(MPosition cell);
  void MoveThrough(const Cells& cells);
  void Release();
  void Drag(const Cells& cells);

  // Fails the test when a minute of play does not bring it about.
  void StepUntil(const std::function<bool()>& done);
  void StepUntil(BoardState state);
  // Drags the chain and waits for the next move.
  void Play(const Cells& cells);

  Game game;

 private:
  void EnterFight();
};

void PrintTo(const MPosition& cell, std::ostream* out);

}  // namespace lantern

// For stories that lead through whole levels: saves to begin from, a player who takes the first
// chain in sight, and what analytics has heard.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "support/game.h"

namespace lantern {
class Graphic;
class Text;
class View;
}  // namespace lantern

namespace lantern::journey {

// A player on the third level, past every tutorial, in the test segment without gifts or finishing
// moves. `changes` stand in place of those values.
GameSetup Save(PrefValues changes = {}, int test_segment = 1);

// Enough attack to fell any early enemy with one chain.
inline const PrefValues::value_type kMighty{"CURRENT_LEVEL_ATK", 500};

bool IsPlayersTurn(const Game& game);
void EnterFight(Game& game);
// The tutorial's chain, or else any chain of three.
void PlayChain(Game& game);
void PlayUntil(Game& game, const std::function<bool()>& done);
void Win(Game& game);
// Leaves the hero one point of health, and plays on.
void Lose(Game& game);

int Gold(const Game& game);
// The window pixels that a label's letters cover where the view has placed it, outline and all.
Rect OutlinedInk(const Text& label, const Placement& placement);

struct LabelBeside {
  const Text* label;
  bool touches;
};
// Every label that shares its parent with a picture of the kind asked for, and whether its letters
// touch that picture.
std::vector<LabelBeside> LabelsBeside(const View& view,
                                      const std::function<bool(const Graphic&)>& is_picture);
// How often analytics has had the event; with a `value`, only counting those that carried it.
int Reported(const std::string& event, const std::string& value = "");

}  // namespace lantern::journey

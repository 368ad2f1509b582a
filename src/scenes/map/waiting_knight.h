// Where the knight waits beside the next level's node, and where the marker bobs that points the
// way. The road is crowded: nodes follow one another closely, taverns stand in its bends, and a
// narrow window leaves little room beyond a bend. So each node looks for a place where neither of
// the two covers a node or a tavern, or reaches out of the window.
#pragma once

#include "engine/math.h"

namespace lantern {

inline constexpr float kKnightOnMapScale = 0.45f;
// How far a tavern's door stands from its node, towards the middle of the map.
inline constexpr float kTavernInwards = 430;

// From the node's centre, in units of the land.
struct WaitingPlaces {
  Vec2 feet;
  Vec2 marker_tip;
  // False where no place is clear, and these are only the first that was tried.
  bool clear = true;
};

WaitingPlaces WaitingPlacesAt(int level);

}  // namespace lantern

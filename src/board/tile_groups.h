// A group is all the ordinary tiles of one kind that hang together, corners included. The reshuffle
// asks whether one is long enough for a chain, and the hint finds a path through it.
#pragma once

#include <vector>

#include "board/jewels_panel.h"

namespace lantern {

// The shortest chain that counts.
int MinTiles();

// The cells that hold an ordinary tile, column by column.
std::vector<MPosition> OrdinaryPositions();

// The surrounding ordinary tiles of the tile's kind that are not in `known`.
std::vector<WVKTile*> NewNeighboursOfKind(const WVKTile& tile, const TileList& known);

// Appends the tile's group. The tile itself is reached only by way of a neighbour, so a lone one
// adds nothing.
void CollectGroup(const WVKTile& tile, TileList& group);

// Adds to each tile's clue_counter one point for itself and one for each neighbour in the group.
void AssignGroupPoints(const TileList& group);

// Walks from the tile with the fewest points, always on to the neighbour with the fewest. Taking
// the loneliest tiles first strands few of them.
TileList PathThroughGroup(TileList group);

// Lists every group on the board.
class WVKHintSystem final : public Component {
 public:
  // Fills `possibles`; a lone tile gives an empty entry.
  void GetBestHint();
  void AssignPointsValue() { AssignGroupPoints(clue); }
  void ReorderClue() { clue = PathThroughGroup(clue); }

  std::vector<std::vector<MPosition>> possibles;
  std::vector<MPosition> all_positions;
  TileList clue;
};

}  // namespace lantern

/*
 * Splits the board into groups by flood fill and orders one group into a path. CollectGroup
 * spreads from a tile to its neighbours of the same kind, and GetBestHint repeats that until the
 * positions run out. AssignGroupPoints has to come before PathThroughGroup, which chooses its
 * start by the counters.
 */
#include "board/tile_groups.h"

#include <algorithm>

#include "board/tile.h"
#include "data/db.h"

namespace lantern {

int MinTiles() { return DB::GAMEDATA()[0].MinTiles; }

std::vector<MPosition> OrdinaryPositions() {
  std::vector<MPosition> positions;
  for (const WVKTile* tile : WVKJewelsPanel::AllTiles()) {
    if (tile->isOrdinary()) positions.push_back({tile->grid_index_col, tile->grid_index_row});
  }
  return positions;
}

std::vector<WVKTile*> NewNeighboursOfKind(const WVKTile& tile, const TileList& known) {
  std::vector<WVKTile*> neighbours = tile.SurroundingTiles();
  std::erase_if(neighbours, [&](const WVKTile* other) {
    return !other->isOrdinary() || other->tile_type != tile.tile_type || Holds(known, *other);
  });
  return neighbours;
}

void CollectGroup(const WVKTile& tile, TileList& group) {
  for (WVKTile* neighbour : NewNeighboursOfKind(tile, group)) {
    // The neighbours were listed before the recursion, and an earlier one may have added a later
    // one since. Without this second look that tile would enter the group twice.
    if (Holds(group, *neighbour)) continue;
    group.push_back(neighbour);
    CollectGroup(*neighbour, group);
  }
}

void AssignGroupPoints(const TileList& group) {
  for (const auto& tile : group) {
    // The points go on top of what the counter holds, so it should start at zero. Three tiles in a
    // row get 2, 3 and 2, and the path then starts at an end.
    ++tile->clue_counter;
    for (WVKTile* neighbour : tile->SurroundingTiles()) {
      if (Holds(group, *neighbour)) ++neighbour->clue_counter;
    }
  }
}

TileList PathThroughGroup(TileList group) {
  if (group.empty()) return {};
  TileList path;
  Handle<WVKTile> tile =
      *std::ranges::min_element(group, {}, [](const auto& each) { return each->clue_counter; });
  while (tile) {
    path.push_back(tile);
    // Taken out of this function's own copy of the group, so that the walk cannot return to a
    // tile.
    std::erase(group, tile);
    tile = tile->LowestSurroundingClue(group);
  }
  return path;
}

void WVKHintSystem::GetBestHint() {
  all_positions = OrdinaryPositions();
  possibles.clear();
  while (!all_positions.empty()) {
    clue.clear();
    std::vector<MPosition>& group = possibles.emplace_back();
    // Whole groups leave the list together, so too few positions cannot hide a long enough group.
    // The entry just added stays empty.
    if (std::ssize(all_positions) < MinTiles()) {
      all_positions.clear();
      break;
    }
    const MPosition first = all_positions.front();
    CollectGroup(*WVKJewelsPanel::GetTileAt(first.col, first.row), clue);
    for (const auto& tile : clue) group.push_back({tile->grid_index_col, tile->grid_index_row});
    std::erase_if(all_positions, [&](const MPosition& position) {
      // A lone tile collects nothing, not even itself. Unless its position is removed by name, the
      // loop would not end.
      return position == first || std::ranges::count(group, position) > 0;
    });
  }
}

}  // namespace lantern

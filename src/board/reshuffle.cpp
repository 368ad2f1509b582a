// Makes sure that the player always has a chain to drag: by shuffling the ordinary tiles, and when
// that does not help, by dealing them anew.
#include <algorithm>

#include "battle/battle.h"
#include "board/layout_tokens.h"
#include "board/tile.h"
#include "board/tile_groups.h"
#include "core/events.h"
#include "engine/random.h"

namespace lantern {
namespace {

// With max_shuffles at 5, ten deals allow at most 50 shuffles before giving up.
constexpr int kMostDeals = 10;

// Needs a tile in the cell, as the positions in all_positions have; GetTileAt is the one that
// copes with an empty cell.
WVKTile& TileAt(MPosition position) { return *WVKJewelsPanel::grid()[position.col][position.row]; }

}  // namespace

void WVKJewelsPanel::OnCheckForNoMoreChains() {
  bool overlays_withdrawn = false;
  for (int deal = 0; deal < kMostDeals; ++deal) {
    IsolateAvailableTiles();
    for (ShuffleCount = 0; ShuffleCount < max_shuffles && !ScanForNoMoreMoves(); ++ShuffleCount) {
      // The exchange lets this run once per check, before the first shuffle, however many deals
      // follow.
      if (!std::exchange(overlays_withdrawn, true)) ScanForPowerupRemoval();
      ShuffleBoard(false);
    }
    ShowOrdinaryTiles();

    // A count below the limit means that the scan ended the loop by finding a chain. At 0 no
    // shuffle was needed in this deal, so there is nothing to animate.
    if (ShuffleCount < max_shuffles) {
      if (ShuffleCount > 0) {
        for (const MPosition position : all_positions) {
          TileAt(position).PlayExplosion();
          OverlayPowerupDisplay(&TileAt(position));
        }
      }
      all_positions.clear();
      return;
    }
    ForceMatch();
  }
  WVKGAMESTATE::Instance()->SetState(GameState::TEST_FOR_GAME_OVER);
}

// Shuffles at least once, even if the board already has a chain, and scans after each shuffle.
void WVKJewelsPanel::ForcePreGameReshuffle() {
  IsolateAvailableTiles();
  for (int deal = 0; deal < kMostDeals; ++deal) {
    bool playable = false;
    for (int shuffles = 0; shuffles < max_shuffles && !playable; ++shuffles) {
      ShuffleBoard(true);
      playable = ScanForNoMoreMoves();
    }
    ShowOrdinaryTiles();
    if (playable) break;
    ForceMatch();
  }
  all_positions.clear();
}

void WVKJewelsPanel::IsolateAvailableTiles() { all_positions = OrdinaryPositions(); }

bool WVKJewelsPanel::ScanForNoMoreMoves() const {
  if (std::ssize(all_positions) < MinTiles()) return false;
  return std::ranges::any_of(all_positions, [](MPosition position) {
    // Every start gets a fresh count and list, so a group too small from one tile does not add to
    // the next.
    int count = 0;
    TileList visited;
    if (WVKTile* tile = GetTileAt(position.col, position.row)) CountChain(count, visited, *tile);
    return count >= MinTiles();
  });
}

void WVKJewelsPanel::CountChain(int& count, TileList& list, const WVKTile& tile) {
  const std::vector<WVKTile*> neighbours = NewNeighboursOfKind(tile, list);
  count += static_cast<int>(neighbours.size());
  // Stops once the answer is known, so the count serves only for comparison with MinTiles() and is
  // not the size of the group.
  if (count >= MinTiles()) return;
  for (WVKTile* neighbour : neighbours) {
    // The recursion through an earlier neighbour may have visited this one since the vector was
    // made.
    if (Holds(list, *neighbour)) continue;
    list.push_back(neighbour);
    CountChain(count, list, *neighbour);
  }
}

bool WVKJewelsPanel::validateTileAsSelectable(const WVKTile* tile) {
  return tile && tile->isOrdinary();
}

WVKTile* WVKJewelsPanel::sameTileInRange(const WVKTile* tile) {
  if (!tile) return nullptr;
  const std::vector<WVKTile*> neighbours = NewNeighboursOfKind(*tile, {});
  return neighbours.empty() ? nullptr : neighbours.front();
}

// Swaps kinds between random pairs, drawing each position at most once. Of 7 tiles, 3 pairs swap
// and one keeps its kind. The numbers of each kind stay the same, so a board with too few alike
// needs ForceMatch.
void WVKJewelsPanel::ShuffleBoard(bool pregame) {
  std::vector<MPosition> unshuffled = all_positions;
  const auto draw = [&unshuffled] {
    const MPosition drawn = Random::Pick(unshuffled);
    std::erase(unshuffled, drawn);
    return drawn;
  };
  while (unshuffled.size() >= 2) {
    WVKTile& first = TileAt(draw());
    // Only the kind changes places; the picture is stale until ShowOrdinaryTiles runs.
    std::swap(first.tile_type, TileAt(draw()).tile_type);
  }
  if (!pregame) WVKEvents::OnReshuffleBoard();
}

// Draws a new kind for each position but does not check for a chain; the callers' next round does
// the scanning.
void WVKJewelsPanel::ForceMatch() {
  for (const MPosition position : all_positions) {
    WVKTile& tile = TileAt(position);
    tile.tile_type = &RandomOrdinaryKind();
    tile.Refresh();
    tile.PlayExplosion();
  }
}

void WVKJewelsPanel::ShowOrdinaryTiles() {
  for (const MPosition position : all_positions) TileAt(position).Refresh();
}

}  // namespace lantern

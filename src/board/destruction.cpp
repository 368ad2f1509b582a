// Takes a played chain, or a bomb's victims, off the board one after another, and ends the move.
#include <algorithm>

#include "board/board_state.h"
#include "board/tile.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/time.h"
#include "level/level.h"

namespace lantern::BOARD {
namespace {

// The place in the queue times this gives the delay, so three tiles go at 0, 0.2 and 0.4 seconds.
constexpr float kSecondsBetweenTiles = 0.2f;
// A chain with more tiles than this is a long one.
constexpr int kShortChain = 3;
// In the flight layer.
constexpr Vec2 kHeroPosition{-100, 520};

// A multiplier gives 3 whatever the length. Without one, three tiles give 1 and four give 2.
// FirstBite picks its sound by this number.
int BiteClass(const TileList& chain) {
  if (std::ranges::any_of(chain, [](const auto& tile) { return tile->isMultiplier(); })) return 3;
  return std::ssize(chain) > kShortChain ? 2 : 1;
}

// Runs once for each chain tile cleared, so a chain that passes two cells beside the same rock
// hits it twice. Missing neighbours are skipped.
void HitRocksAround(const WVKTile& tile) {
  for (WVKTile* rock : {tile.tileBefore(), tile.tileAfter(), tile.tileAbove(), tile.tileBelow()}) {
    if (!rock || !rock->Is(DB::TILES().SOFTROCK())) continue;
    rock->decreaseInfectionLevel();
    rock->Refresh();
    if (rock->infectionLevel == 0) rock->PlayBroken();
  }
}

}  // namespace

void WVKBOARDSTATE::OnSetState_CALCULATE_DESTRUCTION() {
  is_dragging = false;
  wait_for_destroy.clear();
  biteID = BiteClass(selected_items);
  int place = 0;
  for (const auto& tile : selected_items) {
    tile->Unselect();
    // The tiles are already in selected_items, so the last argument must be false; true would
    // append to the list that this loop is walking.
    place = AddTilesToDestructionQueue(tile.get(), place, 0, false);
  }
  // Taken now, while the chain is whole, because DO_DESTRUCTION removes its tiles one by one.
  maxDestroy = CurrentChainLength();
  SetState(BoardState::DO_DESTRUCTION);
}

// Returns the next free place. A tile that is null, queued or already counting down is refused and
// uses up no place, so the rhythm has no hole. Place 2 with an offset of 0.5 waits 0.9 seconds.
int WVKBOARDSTATE::AddTilesToDestructionQueue(WVKTile* tile, int increment, float offset,
                                              bool add_to_tile_count) {
  if (!tile || Holds(wait_for_destroy, *tile) || tile->destroyDelay > 0) return increment;
  tile->destroyDelay = static_cast<float>(increment) * kSecondsBetweenTiles + offset;
  wait_for_destroy.push_back(tile);
  if (add_to_tile_count) {
    selected_items.push_back(tile);
    if (int* count = AttackCountOf(tile->tile_type)) ++*count;
  }
  return increment + 1;
}

void WVKBOARDSTATE::DoState_DO_DESTRUCTION() {
  if (wait_for_destroy.empty()) {
    // EndMove clears the flag and TILES_SETTLED sets it again, so another destruction before the
    // board settles costs no second move.
    if (contact_top_section) EndMove();
    return SetState(BoardState::MOVE_EMPTY_TILES_UP);
  }
  // The tile after a destroyed one is passed over until the next frame, which staggers a blast.
  for (std::size_t i = 0; i < wait_for_destroy.size(); ++i) {
    // A copy, because the tile is erased from this very list below and a reference would then name
    // its successor.
    const Handle<WVKTile> tile = wait_for_destroy[i];
    tile->destroyDelay -= Time::Delta();
    if (tile->destroyDelay > 0) continue;
    if (bombExplode) {
      BlastTile(*tile);
    } else {
      ClearChainTile(*tile);
    }
    std::erase(selected_items, tile);
    std::erase(wait_for_destroy, tile);
  }
}

// Unlike a chain tile, a blasted one sends no snack to the hero, reports no clearing and does not
// hit the rocks beside it.
void WVKBOARDSTATE::BlastTile(WVKTile& tile) {
  if (tile.Is(DB::TILES().BOMB())) {
    tile.PlayBomb();
  } else {
    tile.PlayExplosion();
  }
  ReturnToPool(tile);
}

void WVKBOARDSTATE::ClearChainTile(WVKTile& tile) {
  // Still includes this tile, which the caller erases afterwards. With maxDestroy at 4 the snacks
  // get the indices 0, 1, 2 and 3.
  const int tiles_left = static_cast<int>(wait_for_destroy.size());
  SpawnFlyingItem(tile, maxDestroy - tiles_left, biteID);
  WVKEvents::OnTileCleared(*tile.tile_type);
  HitRocksAround(tile);

  const int* length = AttackCountOf(remember_tile_type);
  // The last tile of a long chain without a multiplier stays on the board as one. A count of 5
  // passes on 4; a count of 3 is too short. The early return keeps the tile out of the pool.
  if (tiles_left == 1 && comboSelected().empty() && length && *length > kShortChain) {
    return TurnIntoMultiplier(tile, *length - 1);
  }
  tile.PlayExplosion();
  shake = 1;
  ReturnToPool(tile);
}

void WVKBOARDSTATE::SpawnFlyingItem(const WVKTile& currentTile, int index, int bite) {
  showFlyingItem(currentTile, kHeroPosition, index, bite);
}

void WVKBOARDSTATE::ReturnToPool(WVKTile& tile) {
  // Read before the tile leaves the board, so the first tile into an empty pool gets place 0. The
  // column cols + 1 lies to the right of the grid.
  const int place_in_pool = static_cast<int>(emptyTiles().size());
  tile.RemoveFromBoard();
  tile.isLocked = false;
  tile.object().anchored_position = getPositionOfGridLocation(cols + 1, place_in_pool);
}

void WVKBOARDSTATE::EndMove() {
  contact_top_section = false;
  // A bomb's blast costs a move too but does not announce a destruction. The flag is lowered only
  // here, after the queue has run out, since it decides how each queued tile is removed.
  if (!std::exchange(bombExplode, false)) WVKEvents::OnTileDestructionStarts();
  WVKLevel::SetRemainingMoves(WVKLevel::RemainingMoves() - 1);
  WVKEvents::OnRevertFromOverride(eTileActiveState::Inactive);
  WVKEvents::OnEnableTiles(false);
}

}  // namespace lantern::BOARD

// The special tiles that the board makes by itself: bombs, which count the battle's turns down and
// then blow up their neighbours, and the multipliers.
#include <algorithm>

#include "audio/sound_manager.h"
#include "board/board_state.h"
#include "board/tile.h"
#include "board/tile_overlays.h"
#include "data/db.h"
#include "engine/random.h"
#include "level/level.h"
#include "level/tutorial_manager.h"

namespace lantern::BOARD {
namespace {

constexpr int kTurnsBetweenBombs = 5;

// Null when no ordinary tile suits.
template <typename Suits>
WVKTile* DrawOrdinaryTile(Suits suits) {
  std::vector<WVKTile*> tiles = WVKJewelsPanel::AllTiles();
  std::erase_if(tiles, [&](const WVKTile* tile) { return !tile->isOrdinary() || !suits(*tile); });
  return tiles.empty() ? nullptr : Random::Pick(tiles);
}

bool BetweenObstacles(const WVKTile& tile) {
  const WVKTile* left = tile.tileBefore();
  const WVKTile* right = tile.tileAfter();
  return left && left->isObstacle() && right && right->isObstacle();
}

void Transform(WVKTile& tile, const DBTypes::TILES& kind) {
  // Only snacks are ever boosted.
  if (tile.special_effect) UITileSpecialEffectManager::Repool(*tile.special_effect);
  tile.tile_type = &kind;
  tile.Refresh();
  SoundManager::PlaySound(SoundName::ComboInit);
}

}  // namespace

void WVKBOARDSTATE::ReduceBombMove(Callback finish) {
  std::vector<MPosition> blowing;
  for (BombTile& bomb : bombList) {
    --bomb.leftCountToExplode;
    WVKTile* tile = GetTileAt(bomb.col, bomb.row);
    if (tile && tile->Is(DB::TILES().BOMB())) tile->ShowCountdown(bomb.leftCountToExplode);
    if (bomb.leftCountToExplode == 0) blowing.push_back({bomb.col, bomb.row});
  }

  if (!blowing.empty()) {
    leftMoveToMakeBomb = kTurnsBetweenBombs;
    for (const MPosition position : blowing) StartRoutine(Bomb(position, finish));
    return;
  }
  if (leftMoveToMakeBomb > 0 && --leftMoveToMakeBomb == 0) {
    leftMoveToMakeBomb = kTurnsBetweenBombs;
    MakeBombTile();
  }
  if (finish) finish();
}

Routine WVKBOARDSTATE::Bomb(MPosition gridPos, Callback finish) {
  if (!bombList.empty()) bombList.erase(bombList.begin());
  // Tiles that are still being cleared or falling would lose their place in the move.
  while (!WaitsForPlayer()) co_await NextFrame();

  const std::size_t queued_before = wait_for_destroy.size();
  if (WVKTile* centre = GetTileAt(gridPos.col, gridPos.row)) {
    centre->PlayExplosion();
    AddTilesToDestructionQueue(centre, 0, 0, false);
    for (WVKTile* tile : centre->SurroundingTiles()) {
      if (tile->isDestroyable()) AddTilesToDestructionQueue(tile, 0, 0, false);
    }
  }
  // Only a blast that destroys something may be marked as one, since the destruction clears the
  // mark; left standing, it would rob the next chain of its attack.
  const bool destroys = wait_for_destroy.size() > queued_before;
  if (destroys) bombExplode = true;

  co_await EndOfFrame();
  if (destroys) SetState(BoardState::DO_DESTRUCTION);
  if (finish) finish();
}

void WVKBOARDSTATE::MakeBombTile() {
  // A bomb never moves, so one made of a falling tile would hang in the air.
  WVKTile* tile = DrawOrdinaryTile(
      [](const WVKTile& each) { return each.isSettled() && !BetweenObstacles(each); });
  if (!tile) return;
  bombList.push_back({.row = tile->grid_index_row, .col = tile->grid_index_col});
  Transform(*tile, WVKLevel::getBombTile());
  tile->PlayMakeBombTile();
  tile->ShowCountdown(BombTile::kFuse);
  // The bomb may have taken the last playable pair.
  OnCheckForNoMoreChains();
}

int WVKBOARDSTATE::BonusMultiplier(int draw) const {
  for (const auto& [multiplier, bound] : bonusTileRate) {
    if (draw < bound) return multiplier;
  }
  return bonusTileRate.rbegin()->first;
}

void WVKBOARDSTATE::MakeBonusTile() {
  const int multiplier = BonusMultiplier(Random::Range(0, 100));
  // The chain that a tutorial step prescribes has to stay playable.
  WVKTile* tile = DrawOrdinaryTile([](const WVKTile& each) {
    return std::ranges::count(TutorialManager::required_chain_tiles(), each.object().name) == 0;
  });
  if (tile) TurnIntoMultiplier(*tile, multiplier);
}

void WVKBOARDSTATE::TurnIntoMultiplier(WVKTile& tile, int multiplier) {
  Transform(tile, WVKLevel::getComboTile(multiplier));
  tile.PlayMakeBonusTile(multiplier);
}

}  // namespace lantern::BOARD

// The finger on the board: a press starts a chain, dragging grows it or cuts it back, and the
// release plays it or undoes it.
#include <algorithm>
#include <array>

#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/enemy_projectile.h"
#include "battle/hero.h"
#include "battle/powerup_shop_state.h"
#include "board/board_state.h"
#include "board/tile.h"
#include "board/tile_groups.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/random.h"
#include "frontend/modal_background.h"
#include "frontend/ui_manager.h"
#include "level/game_ui.h"
#include "level/level.h"
#include "level/tutorial_manager.h"
#include "progress/inventory.h"

namespace lantern::BOARD {
namespace {

using Element = DBTypes::ENEMIES::eElement;

constexpr std::array selectSounds = {SoundName::Select1, SoundName::Select2, SoundName::Select3};

bool OnGameScreen() { return UIManager::Instance()->currentScreen == GameScreen::Game; }

// Any kind outside these five gives NONE. StartChain then counts no other tile as fitting, not
// even one of the same kind.
Element ElementOf(const WVKTile& tile) {
  auto& kinds = DB::TILES();
  if (tile.Is(kinds.CANDY())) return Element::CANDY;
  if (tile.Is(kinds.COCA())) return Element::COCA;
  if (tile.Is(kinds.POTATOFIRING())) return Element::POTATOFIRING;
  if (tile.Is(kinds.CHEESE())) return Element::CHEESE;
  if (tile.Is(kinds.CAKE())) return Element::CAKE;
  return Element::NONE;
}

// The place is the index that the tile would take in the chain. With an empty chain and required
// tiles "Tile_2_3", "Tile_3_3", a press passes on Tile_2_3 alone. While a tutorial requires no
// tile, every press is refused.
bool TutorialAllows(const WVKTile& tile, std::size_t place_in_chain) {
  const auto& required = TutorialManager::required_chain_tiles();
  return !TutorialManager::tutorial_active() ||
         (place_in_chain < required.size() && required[place_in_chain] == tile.object().name);
}

}  // namespace

void WVKBOARDSTATE::OnPointerDown(WVKTile& currentTile) {
  if (!OnGameScreen()) return;
  // Runs ahead of the checks below, so the mark is cleared even when the press is then refused.
  if (currentTile.current_alpha < 1) currentTile.isSelected = false;
  if (!TutorialAllows(currentTile, selected_items.size())) return;
  if (!MayPress(currentTile)) return WVKEvents::OnTileSelectionVerify();
  // A blast is queued a frame before the board leaves its waiting state.
  if (currentTile.CurrentTileState() == eTileActiveState::Inactive || !WaitsForPlayer() ||
      !wait_for_destroy.empty() || !WVKCharacterHero::IsIdle()) {
    return;
  }

  // The counts and the multiplier of the previous chain go before a new one starts, because
  // StartChain does not reset them.
  currentAttackCount() = {};
  comboSelected().clear();
  if (currentTile.isSelectable()) StartChain(currentTile);
}

// An empty chain and no drag are required, so a second press cannot replace a chain that is under
// way.
bool WVKBOARDSTATE::MayPress(const WVKTile& tile) const {
  return WVKCharacterEnemy::standing_idle() && !is_dragging && touching &&
         tile.current_alpha >= 1 && selected_items.empty() &&
         WVKEnemyProjectile::NoProjectilesFlying() && !WVKLevel::State().isPaused &&
         WVKModalBackground::popups_active() <= 0 && !PowerupShopState::shop_open();
}

void WVKBOARDSTATE::StartChain(WVKTile& tile) {
  // Must come before Select. Hiding the hint unselects its tiles, and the pressed tile may be one
  // of them.
  HideClue();
  is_dragging = true;
  remember_tile_type = tile.isMultiplier() ? nullptr : tile.tile_type;
  tile_type_this_turn = ElementOf(tile);
  selected_items = {tile};
  tile.Select();
  PlayChainNote();

  // A chain that starts on CANDY fades the other kinds and leaves CANDY and the multipliers
  // bright. When the element is NONE, all but the pressed tile and the multipliers fade.
  for (WVKTile* other : AllTiles()) {
    const bool fits = tile_type_this_turn != Element::NONE && other->tile_type == tile.tile_type;
    if (other != &tile && !fits && !other->isMultiplier()) other->StartAlphaFade(-1);
  }
}

// A finger that slides onto a tile without a chain counts as a press there. Otherwise the tile
// shortens the chain, extends it, or, when it does not touch the last tile, leaves it as it is.
void WVKBOARDSTATE::OnPointerEnter(WVKTile& currentTile) {
  if (!OnGameScreen()) return;
  if (!is_dragging && touching) {
    WVKEvents::OnTileSelectionVerify();
    return OnPointerDown(currentTile);
  }
  if (!MayEnter(currentTile)) return;

  // Tested before the neighbour check, because a tile already in the chain may also touch its end
  // and must not be added twice. In a chain A, B, C, entering B drops C; entering C again changes
  // nothing.
  if (Holds(selected_items, currentTile)) {
    CutChainBackTo(currentTile);
  } else if (currentTile.Touches(*selected_items.back())) {
    GrowChain(currentTile);
  }
  PreviewChain();
  if (currentTile.tile_type == remember_tile_type) {
    SoundManager::PlaySound(Random::Pick(selectSounds));
  }
}

bool WVKBOARDSTATE::MayEnter(const WVKTile& tile) const {
  // A chain holds one multiplier at most.
  const bool fits =
      tile.isMultiplier() ? comboSelected().empty() : tile.tile_type == remember_tile_type;
  // An overridden tile may join without the drag and input-state checks that an active one needs.
  // Both still have to pass the conditions in the return below.
  const bool playable = tile.CurrentTileState() == eTileActiveState::OverrideInactive ||
                        (tile.CurrentTileState() == eTileActiveState::Active && is_dragging &&
                         CheckIfIsState(BoardState::ACCEPT_INPUT));
  return fits && playable && tile.isOrdinary() && tile.isSelectable() && WaitsForPlayer() &&
         !selected_items.empty();
}

// The tile must be in the chain, as OnPointerEnter makes sure through Holds; otherwise the loop
// would run past an empty list. The tile itself stays as the new end. Dropping the multiplier
// clears its ID, so that MayEnter can admit one again.
void WVKBOARDSTATE::CutChainBackTo(const WVKTile& tile) {
  while (selected_items.back() != &tile) {
    selected_items.back()->Unselect();
    if (selected_items.back()->isMultiplier()) comboSelected().clear();
    selected_items.pop_back();
  }
}

void WVKBOARDSTATE::GrowChain(WVKTile& tile) {
  // Drawn before the tile is appended, while back() is still the previous tile and not the new
  // one.
  tile.ShowSpeedLines(selected_items.back().get(), 1);
  tile.Select();
  selected_items.push_back(tile);
  // A non-empty ID makes MayEnter refuse a further multiplier and makes AcceptChain play the key
  // sound.
  if (tile.isMultiplier()) comboSelected() = tile.tile_type->ID;
  PlayChainNote();
}

// Called after the tile has joined, so the first tile plays entry 1, not entry 0. With five
// sounds, chains of four tiles or more all play entry 4. The early return also keeps size() - 1
// from wrapping around on an empty list.
void WVKBOARDSTATE::PlayChainNote() {
  if (tile_audio.empty()) return;
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Explosions,
                             tile_audio[std::min(selected_items.size(), tile_audio.size() - 1)],
                             Inventory::SFXVolume(), -1, true);
}

// Recomputed from the whole chain after a change, so it serves growing and cutting alike. A chain
// cut back below the minimum loses its count again, and -1 is sent in place of a damage figure. A
// kind without an attack count leaves everything as it was.
void WVKBOARDSTATE::PreviewChain() {
  if (CurrentChainLength() < MinTiles()) {
    WVKEvents::OnSetEffect("", 0);
    currentAttackCount() = {};
    WVKEvents::OnSetDamageToEnemyText(-1);
  } else if (int* count = AttackCountOf(remember_tile_type)) {
    *count = CurrentChainLength();
    WVKEvents::OnSetDamageToEnemyText(WVKCharacterHero::damageToDealEnemy());
  }
}

void WVKBOARDSTATE::OnPointerUp() {
  if (!OnGameScreen()) return;
  // This exit leaves is_dragging set, which is how LetGo recognises a release that was not
  // handled.
  if (!WVKGAMESTATE::Instance()->IsIdle() || !WaitsForPlayer()) {
    return WVKEvents::OnTileSelectionVerify();
  }
  WVKEvents::OnSetDamageToEnemyText(-1);
  is_dragging = false;

  // A tutorial wants the exact number: if it requires four tiles, three or five undo the chain.
  // Otherwise the minimum length is enough.
  const bool complete =
      TutorialManager::tutorial_active()
          ? selected_items.size() == TutorialManager::required_chain_tiles().size()
          : CurrentChainLength() >= MinTiles();
  // Between two tutorial steps no tile is required, but a touch of nothing is still no move.
  if (complete && !selected_items.empty()) {
    AcceptChain();
  } else {
    UndoChain();
  }
}

// Both callers clear is_dragging first. The enabling event restarts the hint countdown, and a drag
// still in progress would postpone it.
void WVKBOARDSTATE::UndoChain() {
  DropChain();
  WVKEvents::OnForceEnableTiles(true);
  WVKEvents::OnSetEffect("none", 0);
}

// The chain stays in selected_items, because the destruction state builds its queue from that
// list.
void WVKBOARDSTATE::AcceptChain() {
  if (!comboSelected().empty()) SoundManager::PlaySound(SoundName::VaultKey);
  TutorialManager::GetInstance()->HideTutorial();
  if (const auto panel = UIGameUI::Current()) panel->HideAssists();
  SetState(BoardState::CALCULATE_DESTRUCTION);
  WVKEvents::OnChainReactionStart();
}

void WVKBOARDSTATE::DropChain() {
  for (const auto& tile : selected_items) tile->Unselect();
  selected_items.clear();
}

void WVKBOARDSTATE::LetGo() {
  touching = false;
  // Still dragging means that the release went unheeded: too early, or under an advertisement.
  if (std::exchange(is_dragging, false) && WaitsForPlayer()) UndoChain();
  // After UndoChain the list is already empty. When the board was not waiting for the player, this
  // still takes the selection marks off, without enabling any tiles; the destruction queue is a
  // separate list and is not touched.
  DropChain();
}

}  // namespace lantern::BOARD

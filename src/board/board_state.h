// The board's turn. It waits until the battle lets the player move, takes one chain from the
// finger, destroys it tile by tile, lets the rest fall, refills from the top and waits again.
// While the chain is dragged its length stands in the battle's attack counts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/jewels_panel.h"
#include "core/state_machine.h"
#include "data/enemies.h"
#include "engine/audio.h"

namespace lantern::BOARD {

enum class BoardState : std::uint8_t {
  BUILD_BOARD,
  IDLE,
  ACCEPT_INPUT,
  CALCULATE_DESTRUCTION,
  DO_DESTRUCTION,
  MOVE_EMPTY_TILES_UP,
  CALCULATE_NEW_TILES,
  DROP_TILES,
  SLIDE_TILES,
  TEST_DROP_TILES,
  PRE_TILES_SETTLING,
  TILES_SETTLED,
  Count,
};

std::string_view ToString(BoardState state);

class WVKBOARDSTATE final : public WVKJewelsPanel {
 public:
  static Handle<WVKBOARDSTATE> Instance();
  static BoardState CurrentState();
  static int CurrentChainLength();
  // The battle's chain lengths, by kind.
  static std::array<int, 6>& currentAttackCount();
  // "x3", "x4" or "x5" for the multiplier in the chain, else empty. Lasts until the next chain.
  static std::string& comboSelected();
  // A landing tile has slid aside instead, so the fall must run once more.
  static bool& force_redo_move_tiles_up();

  WVKBOARDSTATE();
  void Start() override;

  // Takes effect at the end of the frame. Asking for the current state does nothing unless forced.
  void SetState(BoardState new_state, bool force = false, std::string_view source = {});
  bool CheckIfIsState(BoardState state) const { return State.CompareState(state); }
  void OnReturnToGame();

  // ---- The chain

  void OnPointerDown(WVKTile& currentTile);
  void OnPointerEnter(WVKTile& currentTile);
  void OnPointerUp();
  // Answers the increment for the next tile.
  int AddTilesToDestructionQueue(WVKTile* tile, int increment, float offset,
                                 bool add_to_tile_count);
  void SpawnFlyingItem(const WVKTile& currentTile, int index, int bite);

  // ---- Bombs and bonus tiles

  // Calls `finish` once when no bomb blows, and otherwise once for each that does.
  void ReduceBombMove(Callback finish);
  Routine Bomb(MPosition gridPos, Callback finish);
  void MakeBombTile();
  void MakeBonusTile();
  // The multiplier that a draw from 0 to 99 gives.
  int BonusMultiplier(int draw) const;

  // The sound of a press, by the length of the chain. Set by the scene.
  std::vector<AudioClip> tile_audio;

  // Raised just before a state's entry action.
  Event<BoardState> onStateEntered;

  bool touching = false;
  bool doneApplyingGravity = true;
  // The next emptying of the destruction queue ends a move.
  bool contact_top_section = true;
  // Null for a chain begun on a multiplier.
  const DBTypes::TILES* remember_tile_type = nullptr;
  TileList selected_items;
  TileList wait_for_destroy;
  // Refills since the board last settled.
  int tile_drop_mode_counter = 0;
  DBTypes::ENEMIES::eElement tile_type_this_turn = DBTypes::ENEMIES::eElement::NONE;
  // Raised to 1 by every destroyed or landing tile; the battle lowers it.
  float shake = 0;
  float acceptOverrideBugFreezeTimer = 0;
  float acceptOverrideBugFreezeDelay = 3;
  // Turns until a new bomb; -1 until the first one has blown.
  int leftMoveToMakeBomb = -1;
  int maxDestroy = 0;
  int biteID = 1;
  // The destruction under way is a blast, not a chain.
  bool bombExplode = false;
  // Each multiplier with the bound below which a draw gives it.
  std::map<int, int> bonusTileRate = {{3, 50}, {4, 85}, {5, 100}};

 private:
  void Update() override;
  Routine EnterAtEndOfFrame(BoardState state);
  bool WaitsForPlayer() const;
  // The battle's count for a kind; null for a kind that makes no attack.
  static int* AttackCountOf(const DBTypes::TILES* kind);

  void OnSetState_BUILD_BOARD();
  void DoState_IDLE();
  void OnSetState_ACCEPT_INPUT();
  void DoState_ACCEPT_INPUT();

  bool MayPress(const WVKTile& tile) const;
  bool MayEnter(const WVKTile& tile) const;
  void StartChain(WVKTile& tile);
  void CutChainBackTo(const WVKTile& tile);
  void GrowChain(WVKTile& tile);
  void PlayChainNote();
  void PreviewChain();
  void UndoChain();
  void AcceptChain();
  void DropChain();
  void LetGo();

  void OnSetState_CALCULATE_DESTRUCTION();
  void DoState_DO_DESTRUCTION();
  void BlastTile(WVKTile& tile);
  void ClearChainTile(WVKTile& tile);
  void ReturnToPool(WVKTile& tile);
  void TurnIntoMultiplier(WVKTile& tile, int multiplier);
  void EndMove();

  void OnSetState_MOVE_EMPTY_TILES_UP();
  void OnSetState_CALCULATE_NEW_TILES();
  void DoState_DROP_TILES();
  void Accelerate();
  void OnSetState_SLIDE_TILES();
  void OnSetState_TEST_DROP_TILES();
  void OnSetState_PRE_TILES_SETTLING() { StartRoutine(PrepareToSettle()); }
  Routine PrepareToSettle();
  void OnSetState_TILES_SETTLED();

  QZT::qztStateMachine<BoardState> State;
  QZT::qztStateMachineLeech<BoardState> StateTest{State};
};

}  // namespace lantern::BOARD

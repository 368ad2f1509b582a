/*
 * Drives the board's turn with two state machines: State runs an action once on entering a state,
 * and StateTest repeats an action for the current state in each Update. SetState only starts a
 * routine, which makes the change at the end of the frame. Building the board leads to IDLE, which
 * opens input once battle, hero, level and dialogue all allow it; a dialogue or a busy battle
 * sends it back to IDLE.
 */
#include "board/board_state.h"

#include <limits>

#include "battle/battle.h"
#include "battle/hero.h"
#include "core/events.h"
#include "core/extension_functions.h"
#include "core/singleton.h"
#include "engine/input.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "level/dialogue_state.h"
#include "level/level.h"
#include "level/tutorial_manager.h"

namespace lantern::BOARD {
namespace {

using enum BoardState;

// Kept in the run's state and not in the board, so the static accessors work without a board in
// the scene.
struct Shared {
  std::string combo_selected;
  bool fall_again = false;
};

bool DialogueRuns() { return DialogueState::State() != eTIRQState::Inactive; }

}  // namespace

std::string_view ToString(BoardState state) {
  // Indexed by the enum's value, so the names must keep the order of BoardState.
  constexpr std::string_view kNames[] = {
      "BUILD_BOARD",
      "IDLE",
      "ACCEPT_INPUT",
      "CALCULATE_DESTRUCTION",
      "DO_DESTRUCTION",
      "MOVE_EMPTY_TILES_UP",
      "CALCULATE_NEW_TILES",
      "DROP_TILES",
      "SLIDE_TILES",
      "TEST_DROP_TILES",
      "PRE_TILES_SETTLING",
      "TILES_SETTLED",
      "Count",
  };
  return kNames[static_cast<int>(state)];
}

Handle<WVKBOARDSTATE> WVKBOARDSTATE::Instance() { return SceneInstance<WVKBOARDSTATE>(); }
std::string& WVKBOARDSTATE::comboSelected() { return RunState<Shared>().combo_selected; }
bool& WVKBOARDSTATE::force_redo_move_tiles_up() { return RunState<Shared>().fall_again; }

BoardState WVKBOARDSTATE::CurrentState() {
  const auto board = Instance();
  // Without a board the answer is BUILD_BOARD, so callers see one that is not ready for play.
  return board ? board->State.CurrentState() : BUILD_BOARD;
}

int WVKBOARDSTATE::CurrentChainLength() {
  const auto board = Instance();
  return board ? static_cast<int>(board->selected_items.size()) : 0;
}

std::array<int, 6>& WVKBOARDSTATE::currentAttackCount() {
  return WVKGAMESTATE::Instance()->currentAttackCount;
}

int* WVKBOARDSTATE::AttackCountOf(const DBTypes::TILES* kind) {
  const int slot = kind ? WVKExtensionFunctions::TileIndex(kind) : -1;
  // Callers must be ready for null: it comes back for no kind, a negative index, or an index of 6
  // and above, as there are six counts.
  return slot >= 0 && slot < std::ssize(currentAttackCount()) ? &currentAttackCount()[slot]
                                                              : nullptr;
}

WVKBOARDSTATE::WVKBOARDSTATE() {
  State.AddState(BUILD_BOARD, [this] { OnSetState_BUILD_BOARD(); });
  State.AddState(IDLE, [] {});
  State.AddState(ACCEPT_INPUT, [this] { OnSetState_ACCEPT_INPUT(); });
  State.AddState(CALCULATE_DESTRUCTION, [this] { OnSetState_CALCULATE_DESTRUCTION(); });
  State.AddState(DO_DESTRUCTION, [] {});
  State.AddState(MOVE_EMPTY_TILES_UP, [this] { OnSetState_MOVE_EMPTY_TILES_UP(); });
  State.AddState(CALCULATE_NEW_TILES, [this] { OnSetState_CALCULATE_NEW_TILES(); });
  State.AddState(DROP_TILES, [] {});
  State.AddState(SLIDE_TILES, [this] { OnSetState_SLIDE_TILES(); });
  State.AddState(TEST_DROP_TILES, [this] { OnSetState_TEST_DROP_TILES(); });
  State.AddState(PRE_TILES_SETTLING, [this] { OnSetState_PRE_TILES_SETTLING(); });
  State.AddState(TILES_SETTLED, [this] { OnSetState_TILES_SETTLED(); });

  // Gives each state an empty action, so that PerformAction finds one whatever the state. This
  // must stay ahead of the calls below, which put real actions in four of them.
  for (int state = 0; state < static_cast<int>(Count); ++state) {
    StateTest.AddState(static_cast<BoardState>(state), [] {});
  }
  StateTest.AddState(IDLE, [this] { DoState_IDLE(); });
  StateTest.AddState(ACCEPT_INPUT, [this] { DoState_ACCEPT_INPUT(); });
  StateTest.AddState(DO_DESTRUCTION, [this] { DoState_DO_DESTRUCTION(); });
  StateTest.AddState(DROP_TILES, [this] { DoState_DROP_TILES(); });
}

void WVKBOARDSTATE::Start() {
  WVKJewelsPanel::Start();
  WVKEvents::Instance()->onReturnToGame.Add(this, &WVKBOARDSTATE::OnReturnToGame);
}

void WVKBOARDSTATE::Update() {
  if (Input::PointerPressed()) touching = true;
  if (Input::PointerReleased()) {
    touching = false;
    OnPointerUp();
  }
  // Touches are dealt with before the state's action, so that action sees the chain as this
  // frame's input left it.
  if (!Input::TouchActive()) LetGo();
  StateTest.PerformAction();
}

void WVKBOARDSTATE::SetState(BoardState new_state, bool force, std::string_view /*source*/) {
  // The comparison is with the state in force, not with requests still waiting. A second request
  // in the same frame does not cancel the first; each has its own routine.
  if (force || !State.CompareState(new_state)) StartRoutine(EnterAtEndOfFrame(new_state));
}

Routine WVKBOARDSTATE::EnterAtEndOfFrame(BoardState state) {
  co_await EndOfFrame();
  // The state changes first, so listeners to onStateEntered already find the new one. The entry
  // action comes last and may itself call SetState, as the one for BUILD_BOARD does.
  State.SetState(state);
  onStateEntered(state);
  State.PerformAction();
}

bool WVKBOARDSTATE::WaitsForPlayer() const {
  return CheckIfIsState(ACCEPT_INPUT) || CheckIfIsState(IDLE);
}

void WVKBOARDSTATE::OnReturnToGame() {
  // DoState_IDLE opens input only while moves remain, so the largest int in effect lifts the
  // limit.
  WVKLevel::State().remainingMoves = std::numeric_limits<int>::max();
}

void WVKBOARDSTATE::OnSetState_BUILD_BOARD() {
  selected_items.clear();
  InitializeBoard();
  // ReduceBombMove counts down only from values above 0, so -1 keeps new bombs away until a blast
  // sets it to 5.
  leftMoveToMakeBomb = -1;
  SetState(IDLE);
}

void WVKBOARDSTATE::DoState_IDLE() {
  // A destruction is about to begin, and a later request would call it off.
  if (!wait_for_destroy.empty()) return;
  const auto battle = WVKGAMESTATE::Instance();
  const auto& level = WVKLevel::State();
  // Tried again in each frame spent in IDLE, so nothing has to announce that one of these
  // conditions has come true.
  if (battle->IsIdle() && battle->GameIsUnderway() && WVKCharacterHero::IsIdle() &&
      level.remainingMoves > 0 && !DialogueRuns() && !level.isGameOver) {
    // Each spell of ACCEPT_INPUT gets the full delay before the wake-up there.
    acceptOverrideBugFreezeTimer = 0;
    SetState(ACCEPT_INPUT);
  }
}

void WVKBOARDSTATE::OnSetState_ACCEPT_INPUT() {
  // An eager finger may have begun its chain while the board was still idle.
  is_dragging = is_dragging && !selected_items.empty();
  WVKEvents::OnEnableTiles(true);
}

void WVKBOARDSTATE::DoState_ACCEPT_INPUT() {
  if (DialogueRuns() || !WVKGAMESTATE::Instance()->IsIdle()) return SetState(IDLE);

  // Whatever left the board deaf, the player is never kept waiting for long.
  acceptOverrideBugFreezeTimer += Time::Delta();
  // With the default delay of 3, the rest runs about once in three seconds. Restarting the timer
  // before the chain is checked means that a held chain puts the wake-up off by another full
  // delay.
  if (acceptOverrideBugFreezeTimer <= acceptOverrideBugFreezeDelay) return;
  acceptOverrideBugFreezeTimer = 0;
  if (!selected_items.empty()) return;
  // A tutorial that still prescribes a chain keeps its flag.
  if (TutorialManager::required_chain_tiles().empty()) TutorialManager::tutorial_active() = false;
  WakeTilesQuietly();
}

}  // namespace lantern::BOARD

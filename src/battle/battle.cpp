/*
 * Holds the machinery that the states of a fight run on. SetState starts a routine that waits, may
 * drop the request, and otherwise enters the state, tells the listeners and runs the entry action.
 * BuildStateMachines binds the states to their actions, and a second machine built on the first
 * repeats a few of them on every update. Start resets the hero and the level settings, builds both
 * machines and only then sets up the enemies.
 */
#include "battle/battle.h"

#include "battle/enemy.h"
#include "battle/hero.h"
#include "battle/parallax.h"
#include "board/board_state.h"
#include "core/singleton.h"
#include "core/state_machine.h"
#include "core/time_helper.h"
#include "data/db.h"
#include "engine/time.h"
#include "progress/inventory.h"

namespace lantern::GAME {

using enum GameState;

Handle<WVKGAMESTATE> WVKGAMESTATEBASE::Instance() { return SceneInstance<WVKGAMESTATE>(); }

WVKGAMESTATEBASE::WVKGAMESTATEBASE() = default;
WVKGAMESTATEBASE::~WVKGAMESTATEBASE() = default;

void WVKGAMESTATEBASE::Start() {
  BackButtonScanner::current_focus() = Focus;
  WVKLevel::State().coin_revives = 0;
  WVKLevel::State().level_starting_time = static_cast<float>(Time::Now());
  Subscribe();
}

void WVKGAMESTATEBASE::OnDestroy() { BackButtonScanner::current_focus() = eBackButtonFocus::NONE; }

void WVKGAMESTATEBASE::SetState(GameState state, bool force) {
  // The comparison is with the state in force now, not with one already requested, so two requests
  // for the same new state in one frame both go through.
  if (force || state != CurrentState()) StartRoutine(ChangeState(state));
}

Routine WVKGAMESTATEBASE::ChangeState(GameState state) {
  // A count, not a flag, because several of these routines can be waiting at once.
  ++pending_changes_;
  co_await NextFrame();
  // Frames go on under the settings and the pause window, and the level must not end behind them.
  while (state == TEST_FOR_GAME_OVER && WVKLevel::State().isPaused) co_await NextFrame();
  --pending_changes_;
  // The hero still lowers his weapon.
  if (finish_underway_ && state != RETURN_TO_HOME) co_return;
  // The state is in place before the listeners hear of it, and they hear of it before its action
  // runs, so an action that asks for another state can't overtake the event.
  State->SetState(state);
  onStateEntered(state);
  State->PerformAction();
}

// Before the state machine is built this answers IDLE, whereas IsIdle answers false. Use IsIdle
// where the battle must really be ready.
GameState WVKGAMESTATEBASE::CurrentState() const { return State ? State->CurrentState() : IDLE; }

bool WVKGAMESTATEBASE::IsIdle() const { return State && State->CompareState(IDLE); }

LevelStatusTypes WVKGAMESTATEBASE::LevelStatus() {
  // Until this battle has started, the level state is still the last fight's.
  if (State && level_status == LevelStatusTypes::IN_PROGRESS)
    level_status = WVKLevel::LevelStatus();
  return level_status;
}

bool WVKGAMESTATEBASE::HasUnfinishedBusiness() {
  // Collectibles go first; nukes are chosen only when nothing is left to pick up. True means that
  // a change of state has been requested, so the caller should not ask for one of its own.
  if (to_collect.empty() && !NukesLeft()) return false;
  SetState(to_collect.empty() ? DO_NUKES_MID_GAME : COLLECT_COLLECTIBLES);
  return true;
}

void WVKGAMESTATEBASE::BeginFinish() {
  finish_underway_ = true;
  // Drops the enemies still waiting to strike, so none of them attacks once the finish is over.
  enemies_attacking_ths_turn.clear();
}

void WVKGAMESTATEBASE::EndFinish() {
  finish_underway_ = false;
  waiting_to_attack = -1;
  // Forced, so that the test runs even if the battle already stands in that state.
  SetState(TEST_FOR_END_OF_WAVE, true);
}

void WVKGAMESTATEBASE::EndRunup() {
  // The trigger runs before the fields are cleared, so it can still use movement_character, but a
  // new target or trigger that it sets would be lost.
  if (movement_trigger) movement_trigger();
  movement_character = nullptr;
  movement_trigger = nullptr;
  running = false;
}

// Goes to the machine directly, so ChangeState's one-frame wait and onStateEntered do not apply
// here.
void WVKGAMESTATEBASE::OnRunOnComplete() { State->SetState(RUN_TO_WAVE); }

void WVKGAMESTATEBASE::ScreenShake() {
  // The sign flips on each call: (2, -2), then (-2, 2). Panel and board are back in place only
  // after an even number of calls.
  const Vec2 nudge = Vec2(2, -2) * static_cast<float>(shakeSign);
  BOARD::WVKBOARDSTATE& board = *BOARD::WVKBOARDSTATE::Instance();
  itemsPanel->anchored_position += nudge;
  board.object().anchored_position += nudge;
  board.shake -= 0.5f;
  shakeSign = -shakeSign;
}

void WVKGAMESTATEBASE::ScheduleShamus(int count, int turn) {
  // The key is the number of moves that will be left: with 20 remaining and a count of 3, the
  // entry is stored under 17. A second one for the same key replaces the first.
  ShamusShedule[WVKLevel::RemainingMoves() - count] = turn;
}

void WVKGAMESTATEBASE::MoveDeadEnemies() {
  for (const auto& dead : WVKLevel::State().deadEnemies) {
    if (!dead) continue;
    // The limit is measured from the enemy's own starting place. Until he passes it, he drifts
    // left by the distance the scenery has moved.
    if (dead->Position().x < dead->startPosition.x + DB::GAMEDATA()[0].EnemyOffScreenLeft) {
      dead->object().Destroy();
    } else {
      dead->object().SetPosition(dead->Position() -
                                 Vec3(WVKParalaxController::amount_moved(), 0, 0));
    }
  }
}

void WVKGAMESTATE::Awake() { WVKCharacterHero::SpawnHero(*characterRender); }

void WVKGAMESTATE::Start() {
  WVKGAMESTATEBASE::Start();
  Reset();
  BuildStateMachines();
  WVKLevel::InitEnemies();
}

void WVKGAMESTATE::OnDestroy() {
  WVKGAMESTATEBASE::OnDestroy();
  // The timer must not outlive the battle it was started for.
  TimeHelper::KillTimer(heal_timer_);
}

void WVKGAMESTATE::Update() { StateTest->PerformAction(); }

void WVKGAMESTATE::Reset() {
  Inventory::LoadInventory(false);
  WVKCharacterHero::SetCurrentHeroHealth(WVKCharacterHero::HeroHP());
  // A level that was left during an enemy's attack would otherwise lock the next one's board.
  WVKCharacterEnemy::standing_idle() = true;
  WVKLevel::initLevelSettings();
}

void WVKGAMESTATE::BuildStateMachines() {
  using Self = WVKGAMESTATE;
  // Wraps a member function as a state action. The closures hold a bare this, which works because
  // the battle owns both machines.
  const auto action = [this](void (Self::*method)()) -> QZT::StateAction {
    return [this, method] { (this->*method)(); };
  };
  const auto nukes = [this](GameState return_state, bool mid_game) -> QZT::StateAction {
    return [=, this] { OnSetState_DO_NUKES_functionality(return_state, mid_game); };
  };

  State = std::make_unique<QZT::qztStateMachine<GameState>>();
  State->AddState(RUNON, action(&Self::OnSetState_RUNON));
  State->AddState(CHECK_POWERUP_TUTORIAL, action(&Self::OnSetState_CHECK_POWERUP_TUTORIAL));
  // Both nuke states share one function and differ in where they lead once no nuke is left: back
  // to IDLE here, on to RETURNED_HOME in mid-game.
  State->AddState(DO_NUKES, nukes(IDLE, false));
  State->AddState(DO_NUKES_MID_GAME, nukes(RETURNED_HOME, true));
  State->AddState(COLLECT_COLLECTIBLES, action(&Self::OnSetState_COLLECT_COLLECTIBLES));
  State->AddState(COLLECT_COLLECTIBLES_DONE, action(&Self::OnSetState_COLLECT_COLLECTIBLES_DONE));
  State->AddState(TEST_FOR_GAME_OVER, action(&Self::OnSetState_TEST_FOR_GAME_OVER));
  // No action: the battle rests here until something requests another state.
  State->AddState(GAME_OVER);
  State->AddState(CHECK_TRIGGERS, action(&Self::OnSetState_CHECK_TRIGGERS));
  State->AddState(SHOW_DIALOGUE, action(&Self::OnSetState_SHOW_DIALOGUE));
  State->AddState(SHOW_DIALOGUE_END, action(&Self::OnSetState_SHOW_DIALOGUE_END));
  State->AddState(TEST_FOR_END_OF_WAVE, action(&Self::OnSetState_TEST_FOR_END_OF_WAVE));
  State->AddState(SHOW_GIFT);
  State->AddState(RUN_TO_WAVE, action(&Self::OnSetState_RUN_TO_WAVE));
  State->AddState(RUN_TO_WAVE_END, action(&Self::OnSetState_RUN_TO_WAVE_END));
  State->AddState(IDLE, action(&Self::OnSetState_IDLE));
  State->AddState(TEST_IF_CAN_ATTACK, action(&Self::OnSetState_TEST_IF_CAN_ATTACK));
  State->AddState(PRE_ENEMY_TURN, action(&Self::OnSetState_PRE_ENEMY_TURN));
  State->AddState(TEST_IF_ENEMY_CAN_ATTACK, action(&Self::OnSetState_TEST_IF_ENEMY_CAN_ATTACK));
  State->AddState(RUN_TO_TARGET, action(&Self::OnSetState_RUN_TO_TARGET));
  State->AddState(ATTACK_TARGET_DONE, action(&Self::OnSetState_ATTACK_TARGET_DONE));
  State->AddState(RETURN_TO_HOME, action(&Self::OnSetState_RETURN_TO_HOME));
  State->AddState(RETURNED_HOME, action(&Self::OnSetState_RETURNED_HOME));
  State->AddState(ENEMY_RUN_TO_TARGET, action(&Self::OnSetState_ENEMY_RUN_TO_TARGET));
  State->AddState(ENEMY_RETURNED_HOME, action(&Self::OnSetState_ENEMY_RETURNED_HOME));
  State->AddState(TURN_ENDS, action(&Self::OnSetState_TURN_ENDS));
  State->AddState(GAME_MAINMENU, action(&Self::OnSetState_MAINMENU));
  State->SetState(IDLE);

  // Refers to State, so it has to be built after it; being declared later, it is also destroyed
  // first.
  StateTest = std::make_unique<QZT::qztStateMachineLeech<GameState>>(*State);
  // The same method serves as the entry action and as the one repeated on every update, so it must
  // bear being run again.
  StateTest->AddState(CHECK_TRIGGERS, action(&Self::OnSetState_CHECK_TRIGGERS));
  StateTest->AddState(RUN_TO_WAVE, action(&Self::DoState_RUN_TO_WAVE));
  StateTest->AddState(IDLE, action(&Self::DoState_IDLE));
}

}  // namespace lantern::GAME

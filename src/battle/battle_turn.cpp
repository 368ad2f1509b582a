// One turn: the hero attacks with each kind that was chained, and then every enemy strikes back.
#include <algorithm>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "board/board_state.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/time.h"
#include "level/game_ui.h"

namespace lantern::GAME {
namespace {

// The slot after the five snacks counts as a defence, not an attack.
constexpr int kDefenceSlot = 5;
// Added to the current time to give collect_delay, which DoState_IDLE also reads as a sign that a
// collection is already scheduled.
constexpr float kCollectPause = 0.35f;

bool HeroLives() { return WVKCharacterHero::currentHeroHealth() > 0; }

// OnSetState_PRE_ENEMY_TURN holds back the enemies' blows until this is true, so that they don't
// strike while tiles are still moving.
bool BoardIsAtRest() {
  const BOARD::BoardState state = BOARD::WVKBOARDSTATE::CurrentState();
  return state == BOARD::BoardState::ACCEPT_INPUT || state == BOARD::BoardState::IDLE;
}

}  // namespace

using enum GameState;

// Nukes count only while the side they are meant for still has somebody alive; otherwise the
// battle stays idle with the count untouched.
void WVKGAMESTATE::OnSetState_IDLE() {
  if ((exploding_nukes_enemy > 0 && WVKLevel::LivingEnemies() > 0) ||
      (exploding_nukes_hero > 0 && HeroLives())) {
    SetState(DO_NUKES);
  }
}

// At most one branch runs in a call, and the order sets the priority: collecting comes before a
// waiting attack, that before nukes, and the end of the wave comes last.
void WVKGAMESTATE::DoState_IDLE() {
  if (!game_has_started || ChangeIsPending()) return;

  const WVKLevel::Fields& level = WVKLevel::State();
  if (!to_collect.empty()) {
    // A collection is already on its way. Without this test, another call during the pause would
    // start a second routine for the same items.
    if (collect_delay != 0) return;
    collect_delay = Time::Now() + kCollectPause;
    StartRoutine(CollectAfterAPause());
  } else if (waiting_to_attack >= 0) {
    SetState(WVKLevel::LevelObjectivesDone() ? TEST_FOR_GAME_OVER : TEST_IF_CAN_ATTACK);
  } else if (NukesLeft()) {
    SetState(DO_NUKES);
  } else if (level.all_wave_enemies_killed &&
             level.EnemySearchResult != eTargetSearchResult::None) {
    SetState(TEST_FOR_END_OF_WAVE);
  }
}

// Walks waiting_to_attack over the slots 0 to 5 by requesting this state again, not by a loop. If
// MinTiles were 3 and the counts 0, 4, 0, 0, 0, 3, slot 0 would be skipped, slot 1 would send the
// hero running, slot 5 would defend, and index 6 would hand over to the enemies.
void WVKGAMESTATE::OnSetState_TEST_IF_CAN_ATTACK() {
  if (waiting_to_attack < 0 || waiting_to_attack > kDefenceSlot || !enemy()) {
    // The enemies get one phase for each move.
    if (last_turn_checked_enemy_attack != WVKLevel::RemainingMoves()) {
      // Stored before the change of state, so a second visit with the same number of moves left
      // only resets the index. With 12 moves left, the first visit stores 12 and starts the enemy
      // phase, and the next one finds 12 and does not.
      last_turn_checked_enemy_attack = WVKLevel::RemainingMoves();
      SetState(PRE_ENEMY_TURN);
    }
    waiting_to_attack = -1;
    return;
  }

  const int count = currentAttackCount[waiting_to_attack];
  if (count >= DB::GAMEDATA()[0].MinTiles) {
    if (waiting_to_attack != kDefenceSlot) {
      WVKCharacterHero::Instance()->left_attack_count = count;
      // The index stays on this slot during the attack; OnSetState_RETURNED_HOME moves it on.
      SetState(RUN_TO_TARGET);
      return;
    }
    WVKEvents::OnHeroDefend(count);
  }
  ++waiting_to_attack;
  SetState(TEST_IF_CAN_ATTACK, true);
}

void WVKGAMESTATE::OnSetState_RUN_TO_TARGET() { WVKEvents::OnHeroMeleeAttackStarts(); }

void WVKGAMESTATE::OnSetState_ATTACK_TARGET_DONE() {
  if (LevelStatus() == LevelStatusTypes::SUCCESS) return;
  const bool wave_cleared = WVKLevel::State().EnemySearchResult == eTargetSearchResult::NextWave;
  SetState(wave_cleared ? CHECK_TRIGGERS : PRE_ENEMY_TURN);
}

void WVKGAMESTATE::OnSetState_RETURN_TO_HOME() {
  SetMovementTarget(WVKCharacterHero::Instance()->object());
  SetMovementTrigger(WVKEvents::OnHeroReachesHome);
  EndRunup();
}

void WVKGAMESTATE::OnSetState_RETURNED_HOME() {
  // Moves on before the tests below, so each branch must keep, undo or reset the new index. After
  // slot 2 it becomes 3; with nukes left it goes back to 2, and the next visit makes it 3 again.
  ++waiting_to_attack;
  const eTargetSearchResult search = WVKLevel::State().EnemySearchResult;

  if (WVKLevel::LevelStatus() == LevelStatusTypes::SUCCESS) {
    waiting_to_attack = -1;
    SetState(CHECK_TRIGGERS);
  } else if (WVKLevel::LevelObjectivesDone()) {
    SetState(TEST_FOR_GAME_OVER);
  } else if (!to_collect.empty()) {
    // The index keeps its new value here, which lets DoState_IDLE resume the chain when nothing is
    // left to collect.
    SetState(COLLECT_COLLECTIBLES);
  } else if (NukesLeft()) {
    // This state comes again after the nukes, and moves on to the next kind then.
    --waiting_to_attack;
    SetState(DO_NUKES_MID_GAME);
  } else if (search == eTargetSearchResult::Found) {
    SetState(TEST_IF_CAN_ATTACK);
  } else {
    // OnSetState_SHOW_DIALOGUE_END reads this flag and starts the walk.
    if (search == eTargetSearchResult::NextWave) can_go_to_next_wave = true;
    waiting_to_attack = -1;
    SetState(CHECK_TRIGGERS);
  }
}

void WVKGAMESTATE::OnSetState_PRE_ENEMY_TURN() {
  const auto is_just_due = [](const auto& foe) {
    return foe && !foe->isDead() && foe->movesRemainingBeforeAttack == 0;
  };
  if (std::ranges::none_of(WVKLevel::currentWaveEnemies(), is_just_due)) {
    SetState(TEST_IF_ENEMY_CAN_ATTACK);
  } else if (!HasUnfinishedBusiness()) {
    StartRoutine(WaitForTheBoard());
  }
}

Routine WVKGAMESTATE::WaitForTheBoard() {
  co_await Seconds(0.1f);
  // The state is tested again after each wait, because the battle may have moved on meanwhile and
  // a late request would pull it back into the enemy phase.
  while (CurrentState() == PRE_ENEMY_TURN && !HasUnfinishedBusiness()) {
    if (BoardIsAtRest()) {
      SetState(TEST_IF_ENEMY_CAN_ATTACK);
      break;
    }
    co_await EndOfFrame();
  }
}

void WVKGAMESTATE::OnSetState_TEST_IF_ENEMY_CAN_ATTACK() {
  enemies_attacking_ths_turn.clear();
  for (const auto& foe : WVKLevel::currentWaveEnemies()) {
    if (!foe || foe->isDead() || foe->movesRemainingBeforeAttack > 0) continue;
    // An overdue counter such as -1 becomes 0, since OnSetState_ENEMY_RUN_TO_TARGET passes over an
    // attacker whose counter is not exactly 0.
    foe->movesRemainingBeforeAttack = 0;
    enemies_attacking_ths_turn.push_back(foe);
  }
  SetState(enemies_attacking_ths_turn.empty() ? TURN_ENDS : ENEMY_RUN_TO_TARGET);
}

// Takes one attacker off the front of the list per visit. OnSetState_ENEMY_RETURNED_HOME comes
// back here until the list is empty, so two attackers mean two visits and then the end of the
// turn.
void WVKGAMESTATE::OnSetState_ENEMY_RUN_TO_TARGET() {
  if (enemies_attacking_ths_turn.empty()) {
    SetState(TURN_ENDS);
    return;
  }
  if (!HeroLives()) {
    // Attackers left on the list would end the level again straight after a revival.
    enemies_attacking_ths_turn.clear();
    SetState(TEST_FOR_GAME_OVER);
    return;
  }

  const auto attacker = enemies_attacking_ths_turn.front();
  enemies_attacking_ths_turn.erase(enemies_attacking_ths_turn.begin());
  // The list was built earlier, so by now an attacker may be gone or have a new counter. He then
  // counts as already home, which keeps the turn going.
  if (!attacker || attacker->movesRemainingBeforeAttack != 0) {
    SetState(ENEMY_RETURNED_HOME);
    return;
  }
  // A dizzy enemy never swings, so the battle waits here for the player to finish it.
  attacker->currentEnemyDamageToDealToHero = attacker->CurrentDamage();
  attacker->performAttack();
}

void WVKGAMESTATE::OnSetState_ENEMY_RETURNED_HOME() {
  SetState(enemies_attacking_ths_turn.empty() ? TURN_ENDS : ENEMY_RUN_TO_TARGET);
}

void WVKGAMESTATE::OnSetState_TURN_ENDS() {
  waiting_to_attack = -1;
  WVKEvents::OnHeroAttackCompleted();
  if (const auto panel = UIGameUI::Current()) panel->OfferAssists();
  WVKEvents::OnEnableTiles(true);

  if (LevelStatus() == LevelStatusTypes::SUCCESS) {
    WVKEvents::OnVictory();
    SetState(GAME_OVER);
    return;
  }
  // The callback may run after this object is gone, so it holds a handle and tests it before use.
  BOARD::WVKBOARDSTATE::Instance()->ReduceBombMove([self = Handle(this)] {
    if (!self) return;
    // Equal numbers mean that turn-based damage was already dealt at this count of moves, so the
    // triggers are not run again for it.
    const bool dealt = self->last_turn_dealt_turn_based_damage == WVKLevel::RemainingMoves();
    self->SetState(dealt ? IDLE : CHECK_TRIGGERS);
  });
}

}  // namespace lantern::GAME

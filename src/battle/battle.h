// The battle controller runs one level's fight. The board leaves a move's chain lengths here; the
// controller turns them into the hero's attacks, lets the enemies strike back, and then decides
// between another move, the next wave, victory and defeat.
//
// A change of state always lands one frame after it was asked for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/battle_state.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "frontend/back_button.h"
#include "level/level.h"

namespace lantern {

class HPowerup;
class qztScreenFader;
class WVKCollectible;
class WVKDamageTextDisplay;
class WVKTile;
namespace QZT {
template <typename T>
class qztStateMachine;
template <typename T>
class qztStateMachineLeech;
}  // namespace QZT

namespace GAME {

class WVKGAMESTATE;

// The change of state, and the answers to the hub's events.
class WVKGAMESTATEBASE : public Component {
 public:
  // Empty when the scene has no battle.
  static Handle<WVKGAMESTATE> Instance();

  WVKGAMESTATEBASE();
  ~WVKGAMESTATEBASE() override;

  void Start() override;
  void OnDestroy() override;

  // A request for the current state is ignored unless forced.
  void SetState(GameState state, bool force = false);
  GameState CurrentState() const;
  bool IsIdle() const;
  bool GameIsUnderway() const { return game_has_started; }
  int AttackIndex() const { return waiting_to_attack; }
  static Handle<WVKCharacterEnemy> enemy() { return WVKLevel::currentlyTargetedEnemy(); }
  // Once the level is won, this stays SUCCESS.
  LevelStatusTypes LevelStatus();
  // Starts on the collectibles or nukes that are left, if any.
  bool HasUnfinishedBusiness();

  void SetMovementTrigger(Callback trigger) { movement_trigger = std::move(trigger); }
  void SetMovementTarget(Object& character) { movement_character = character; }
  void EndRunup();
  void OnRunOnComplete();
  void ScreenShake();
  void ScheduleShamus(int count, int turn);
  void MoveDeadEnemies();
  void OnPause();
  // A spared or finished enemy takes its time to go. The turn is dropped until it has.
  void BeginFinish();
  void EndFinish();

  float skid_distance = 30;
  bool use_level_turns_system = true;
  Handle<HPowerup> shop;
  int exploding_nukes_hero = 0;
  int exploding_nukes_enemy = 0;
  // In order of x.
  std::vector<Handle<WVKCollectible>> to_collect;
  // The move's chain lengths, by the board's kind index.
  std::array<int, 6> currentAttackCount{};
  Handle<Object> characterRender;
  Template nuke_prefab;
  Handle<qztScreenFader> screen_fade_in;
  Handle<Object> itemsPanel;
  Handle<WVKDamageTextDisplay> damage_text;
  eBackButtonFocus Focus = eBackButtonFocus::GamePlay;
  std::map<int, int> ShamusShedule;
  // A front end with result screens of its own sets these. The first stands in for the win screen
  // and for moving on to the next level, the second for the lose screen.
  Callback answer_victory;
  Callback answer_defeat;
  // A front end with a story sets this. While it answers true the battle rests in SHOW_DIALOGUE,
  // and the story enters that state again when it has had its say.
  std::function<bool()> wait_for_dialogue;
  // Raised just before a state's entry action.
  Event<GameState> onStateEntered;

 protected:
  // The old state lasts one more frame after a request; what it repeats must not ask again.
  bool ChangeIsPending() const { return pending_changes_ > 0; }
  bool NukesLeft() const { return exploding_nukes_hero > 0 || exploding_nukes_enemy > 0; }

  Handle<Object> movement_character;
  Callback movement_trigger;
  WVKLevel::Wave enemies_attacking_ths_turn;
  // The kind being worked on in the attack phase; -1 when no attack is pending.
  int waiting_to_attack = -1;
  std::unique_ptr<QZT::qztStateMachine<GameState>> State;
  std::unique_ptr<QZT::qztStateMachineLeech<GameState>> StateTest;
  bool powerups_tutorial_test_done = false;
  bool game_has_started = false;
  bool can_go_to_next_wave = false;
  bool done_opening_dialogue = false;
  bool running = false;

 private:
  Routine ChangeState(GameState state);

  // battle_events.cpp
  void Subscribe();
  void OnBack();
  void OnEnemyKilled(WVKCharacterEnemy* killed);
  void RunToNextWave();
  void OnVictory();
  void OnFled();
  void OnShowResults();
  void OnShowLevelUpScreen();
  void onTileCleared(const DBTypes::TILES& tile);
  void OnSpawnCollectable(WVKTile* tile);

  LevelStatusTypes level_status = LevelStatusTypes::IN_PROGRESS;
  int shakeSign = 1;
  int pending_changes_ = 0;
  bool finish_underway_ = false;
};

// The actions of the states.
class WVKGAMESTATE final : public WVKGAMESTATEBASE {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ReturnToStart();

  // The count of remaining moves at which the last enemy phase began.
  std::int64_t last_turn_checked_enemy_attack = 0;

 private:
  void Update() override;
  void Reset();
  void BuildStateMachines();

  // battle_turn.cpp
  void OnSetState_IDLE();
  void DoState_IDLE();
  void OnSetState_TEST_IF_CAN_ATTACK();
  void OnSetState_RUN_TO_TARGET();
  void OnSetState_ATTACK_TARGET_DONE();
  void OnSetState_RETURN_TO_HOME();
  void OnSetState_RETURNED_HOME();
  void OnSetState_PRE_ENEMY_TURN();
  Routine WaitForTheBoard();
  void OnSetState_TEST_IF_ENEMY_CAN_ATTACK();
  void OnSetState_ENEMY_RUN_TO_TARGET();
  void OnSetState_ENEMY_RETURNED_HOME();
  void OnSetState_TURN_ENDS();

  // battle_waves.cpp
  void OnSetState_MAINMENU();
  void OnSetState_RUNON();
  void OnSetState_RUN_TO_WAVE();
  void DoState_RUN_TO_WAVE();
  void StartWalkingHeal();
  void ArriveAtWave();
  void OnSetState_RUN_TO_WAVE_END();
  void OnSetState_CHECK_POWERUP_TUTORIAL();
  void OnSetState_SHOW_DIALOGUE();
  void OnSetState_SHOW_DIALOGUE_END();
  void OnSetState_CHECK_TRIGGERS();
  Routine TestForEndOfWaveShortly();
  void OnSetState_TEST_FOR_END_OF_WAVE();
  void OnSetState_TEST_FOR_GAME_OVER();

  // battle_extras.cpp: nukes and collectibles.
  void OnSetState_DO_NUKES_functionality(GameState return_state, bool mid_game);
  void DropNuke(bool on_hero, bool mid_game);
  Routine ReturnFromNukesState(bool mid_game);
  Routine CollectAfterAPause();
  void OnSetState_COLLECT_COLLECTIBLES();
  void OnSetState_COLLECT_COLLECTIBLES_DONE();
  Routine Skid();
  void FinishedCollectingTiles();

  double last_powerup_check = 0;
  std::int64_t last_turn_dealt_turn_based_damage = 0;
  bool firstEnemy = false;
  double collect_delay = 0;
  // The walking heal: whether this walk has had it, and how many sips so far.
  bool rangeHealth = false;
  int rangeHealthCount = 0;
  int heal_timer_ = -1;
};

}  // namespace GAME

using GAME::WVKGAMESTATE;
using GAME::WVKGAMESTATEBASE;

}  // namespace lantern

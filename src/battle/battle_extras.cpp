// What can interrupt a turn: nukes that are still to drop, and collectibles on the ground.
#include "battle/battle.h"
#include "battle/collectible.h"
#include "battle/hero.h"
#include "battle/nuke.h"
#include "battle/walker.h"
#include "core/utils.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace lantern::GAME {
namespace {

constexpr float kNukeSeconds = 3;
constexpr float kCollectSpeed = 6;
constexpr float kSkidSeconds = 3;

WVKCharacterHero& Hero() { return *WVKCharacterHero::Instance(); }

}  // namespace

using enum GameState;

// Each entry drops at most one nuke, those meant for enemies first. The return state is used only
// when there is none to drop, an enemy lives and the hero lives. A dead hero gets no more nukes,
// and the battle goes on to the end-of-wave or game-over test.
void WVKGAMESTATE::OnSetState_DO_NUKES_functionality(GameState return_state, bool mid_game) {
  const bool hero_lives = WVKCharacterHero::currentHeroHealth() > 0;

  if (exploding_nukes_enemy > 0) {
    if (WVKLevel::currentWaveEnemies().empty()) {
      // With no enemy here, the nukes are kept for the next wave; after the last wave there is
      // none, so they are cancelled.
      if (WVKLevel::IsLastWave()) exploding_nukes_enemy = 0;
      SetState(CHECK_TRIGGERS);
      return;
    }
    --exploding_nukes_enemy;
    DropNuke(false, mid_game);
  } else if (exploding_nukes_hero > 0 && hero_lives) {
    Utils::LogWarning("Dropping a nuke");
    Hero().ChangeState(eAnimationState::Idle);
    --exploding_nukes_hero;
    DropNuke(true, mid_game);
  } else if (WVKLevel::LivingEnemies() == 0) {
    SetState(TEST_FOR_END_OF_WAVE);
  } else {
    SetState(hero_lives ? return_state : TEST_FOR_GAME_OVER);
  }
}

void WVKGAMESTATE::DropNuke(bool on_hero, bool mid_game) {
  nuke_prefab.Instantiate(FindObject("OverlayCanvas")).Get<NukeBehavior>()->target_hero = on_hero;
  StartRoutine(ReturnFromNukesState(mid_game));
}

Routine WVKGAMESTATE::ReturnFromNukesState(bool mid_game) {
  co_await Seconds(kNukeSeconds);
  // Forced, since the battle may still be in DO_NUKES_MID_GAME, and a plain request for the
  // current state would be ignored.
  SetState(mid_game ? DO_NUKES_MID_GAME : TEST_FOR_END_OF_WAVE, true);
}

// The time is read again every frame, so moving collect_delay further out prolongs a wait that has
// already begun.
Routine WVKGAMESTATE::CollectAfterAPause() {
  while (Time::Now() < collect_delay) co_await NextFrame();
  SetState(COLLECT_COLLECTIBLES);
}

void WVKGAMESTATE::OnSetState_COLLECT_COLLECTIBLES() {
  if (to_collect.empty()) {
    collect_delay = 0;
    SetState(CHECK_TRIGGERS);
    return;
  }
  Hero().ChangeState(eAnimationState::Run);
  const Callback pick_up = [this] { ReturnToStart(); };
  // He runs only to the front item, the one with the lowest x; on arrival ReturnToStart collects
  // the whole list.
  StartRoutine(WVKTween::MoveToLocation(Hero().object(), to_collect.front()->object().Position(),
                                        kCollectSpeed, false, pick_up, true));
}

// The loop ends only if OnCollected takes its item out of to_collect.
void WVKGAMESTATE::ReturnToStart() {
  while (!to_collect.empty()) to_collect.front()->OnCollected();
  SetState(COLLECT_COLLECTIBLES_DONE);
}

void WVKGAMESTATE::OnSetState_COLLECT_COLLECTIBLES_DONE() {
  collect_delay = 0;
  // Both are set before the run starts: Skid moves movement_character, and EndRunup then calls the
  // trigger.
  SetMovementTarget(Hero().object());
  SetMovementTrigger([this] { FinishedCollectingTiles(); });
  // Stops short of home by skid_distance, 30 by default, on the right-hand side.
  const Vec3 target = Hero().char_base->startPosition + Vec3(skid_distance, 0, 0);
  const Callback skid = [this] { StartRoutine(Skid()); };
  StartRoutine(WVKTween::MoveToLocation(Hero().object(), target, kCollectSpeed, false, skid, true));
}

Routine WVKGAMESTATE::Skid() {
  Hero().ChangeState(eAnimationState::Idle);
  for (float elapsed = 0; elapsed < kSkidSeconds; elapsed += Time::Delta()) {
    // One unit a second for three seconds, so the skid covers about 3 units.
    movement_character->SetPosition(movement_character->Position() + Vec3(Time::Delta(), 0, 0));
    co_await NextFrame();
  }
  EndRunup();
}

void WVKGAMESTATE::FinishedCollectingTiles() {
  // When the objectives are met, any nukes still to drop are passed over.
  SetState(WVKLevel::LevelObjectivesDone() ? TEST_FOR_GAME_OVER : DO_NUKES);
  Hero().ChangeState(eAnimationState::Idle);
  // The skid ends wherever it ends, and from there he could not reach the enemy.
  TweenMoveX(Hero().object(), Hero().char_base->startPosition.x, 0.3f).SetEase(Ease::kOutQuad);
}

}  // namespace lantern::GAME

// The knight. The battle tells him what to do through the event hub, and his clips tell him when a
// blade lands and when a swing is over.
#pragma once

#include <string>
#include <vector>

#include "battle/character.h"
#include "engine/audio.h"

namespace lantern {

class CameraController;
class WVKCharacterEnemy;
namespace DBTypes {
struct HEROES;
}

class WVKCharacterHero final : public Component {
 public:
  // Empty when the scene has no hero.
  static Handle<WVKCharacterHero> Instance();
  // The chosen hero. One who is already there is not destroyed, but is no longer the Instance.
  static WVKCharacterHero& SpawnHero(Object& parent);

  // Null before the first hero is spawned.
  static const DBTypes::HEROES*& heroData();
  static int& damageToDealEnemy();
  static Handle<WVKCharacterEnemy>& enemyToHit();

  static int HeroHP();
  static int HeroAtt();
  // 0 when there is no hero.
  static int currentHeroHealth();
  static void SetCurrentHeroHealth(int health);
  static bool IsIdle();

  void Awake() override;
  void OnMessage(const Message& message) override;

  // Happens by itself half a second after he is spawned, unless the fight begins sooner.
  void SetUp();

  // Returns the health now held.
  int ModifyHealth(int amount);
  void ChangeState(eAnimationState new_state);
  void DealDamageToEnemy(int hitValue, bool byUtil);
  void OnHeroTakeDamage(int amount, int hitValue, bool play_hit);
  int current_tile_type_index() const;

  Handle<WVKCharacterBase> char_base;
  std::vector<AudioClip> sword_slash_audio;
  AudioClip hurt_audio;
  // The damage of each swing still to come.
  std::vector<int> ActualDamageToDeal;
  int left_attack_count = 0;
  Vec3 originScale{1};
  Vec3 distanceScale{0};
  Handle<CameraController> characterCamera;

 private:
  // hero.cpp: setting up, walking, falling and rising.
  Routine SetUpAfterAPause();
  void Subscribe();
  void OnRunOn();
  void OnStopMoving();
  void RunOffLeft();
  void OnRunToWaveCommense();
  void OnHeroTakeDamage(int amount, int hitValue);
  void OnHeroDied();
  void Revive();
  void Shake();

  // hero_attack.cpp: a chain's swings.
  void OnHeroMeleeAttackStarts();
  void OnHeroReachesDestination();
  void OnHeroMeleeAttack();
  void ProcessAnimationEnded(const std::string& clip);
  void OnDealDamageToEnemy(int hitValue, bool byUtil);
  void HandleAttackRevert();
  void OnHeroReachesHome();

  // hero_finishers.cpp: the ultimates and the finishing move.
  void InitUtilEff();
  void MakeHitUil(int final);
  void InitFatalityEff();
  void MakeSlowMotion();
  void MakeHitFatalityEff();

  bool set_up_ = false;
};

}  // namespace lantern

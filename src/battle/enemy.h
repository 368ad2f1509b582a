// One enemy of a wave: its two or three swings at the hero, the hits that it takes, and its three
// ways of dying. The player's test segment decides whether it falls at once or waits, dizzy, for
// mercy or the finishing move.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "battle/character.h"

namespace lantern {

class WVKCharacterEnemy final : public WVKCharacterBase {
 public:
  // The health of an enemy that is beaten but waits for the player's choice.
  static constexpr int kAwaitingFinish = std::numeric_limits<int>::max();

  static WVKCharacterEnemy& SpawnInstance(std::string_view prefab);
  // False while any enemy's attack runs.
  static bool& standing_idle();

  void Awake() override;
  void Start() override;
  void OnMessage(const Message& message) override;
  bool IsEnemy() const override { return true; }

  bool IsAttacking() const { return has_attacked_; }
  int FrozenDuration();
  // What the health bar shows.
  int ShownHealth() const { return CurrentHealth() == kAwaitingFinish ? 0 : CurrentHealth(); }

  void performAttack();
  void HandleAttack(eAnimationState attack);
  void ChangeState(eAnimationState next, int param = 0);

  using WVKCharacterBase::OnTakeDamage;
  void OnTakeDamage(int attack, WVKCharacterEnemy* enemy, int hitValue, bool finalHit, bool byUtil);
  void onNewKilled(bool byFatality);

  int currentEnemyDamageToDealToHero = 0;
  int level_index = 0;
  bool isBoss = false;
  bool first_wave = false;
  bool final_wave = false;
  int movesRemainingBeforeAttack = 0;
  int left_attack_count = 0;
  // Its health ran out with `overkillHit` of the hero's swings left.
  bool overkill = false;
  int overkillHit = 0;
  int killCoin = 0;

 private:
  void onMovesChange();
  void MakeHit(const std::string& name);
  void HandleAttackRevert();
  void OnHeroHitDealDamage(int hitValue);

  // enemy_damage.cpp
  void PayOut();
  void FallDead(bool byUtil);
  void AwaitFinish();
  void BurstIntoCoins();

  bool has_attacked_ = false;
};

}  // namespace lantern

// What the hero, the enemies and the characters shown in popups have in common: health, the names
// of the animations, and the way a hit looks.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/animation_state.h"
#include "engine/object.h"

namespace lantern {

class Animator;
class SpriteRenderer;
namespace DBTypes {
struct ENEMIES;
}
namespace GAME {
class WVKGAMESTATE;
}
namespace QZT {
template <typename T>
class qztStateMachine;
}

class WVKCharacterBase : public Component {
 public:
  class InvalidTriggerFrameException : public std::runtime_error {
   public:
    explicit InvalidTriggerFrameException(const std::string& message = "",
                                          std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner(std::move(inner)) {}

    std::exception_ptr inner;
  };

  static constexpr float z_depth = -6.9f;
  // Where an impact shows on whoever is struck, by hit value: low, middle, high.
  static constexpr std::array<Vec3, 3> hitPos = {
      {{1.1f, 0.335f, 0.28f}, {1.1f, 0.944f, 0.196f}, {1.1f, 1.268f, 0.196f}}};

  // The number in an animation event such as "Normal_2".
  static int HitValueOf(std::string_view event);
  static void PlayHitSound();
  static void PlayFootSound();

  WVKCharacterBase();
  ~WVKCharacterBase() override;

  void Awake() override;
  void OnDestroy() override;

  int CurrentHealth() const { return currentHealth; }
  // Also redraws this side's health bar.
  void SetCurrentHealth(int health);
  int CurrentDamage() const { return currentDamage; }
  void SetCurrentDamage(int damage) { currentDamage = damage; }
  bool isDead() const { return currentHealth <= 0; }
  virtual bool IsEnemy() const { return false; }
  Vec3 Position() const { return object().Position(); }
  // Null for anybody who is not in the enemy table.
  const DBTypes::ENEMIES* enemyType();

  void SetupStateMachine();
  eAnimationState CurrentState() const;
  // Only records the state; the hero's and the enemy's ChangeState do the rest.
  void SetAnimationState(eAnimationState next);
  void PlayAnimation(std::string_view animation_name, int param = 0);

  // How a hit looks. Neither changes the health.
  virtual void OnTakeDamage(int amount, int hitValue) { OnTakeDamage(amount, hitValue, true); }
  void OnTakeDamage(int amount, int hitValue, bool play_hit);

  void HitTints(float hitDuration);
  void TintToColor(Color color, float intensity);
  void RestoreTint(bool permanent);

  Handle<Animator> animController;
  Vec3 startPosition{0};
  Handle<GAME::WVKGAMESTATE> game_state;
  Color tint_color = kClear;
  // An enemy's maximum. The hero's is WVKCharacterHero::HeroHP.
  int TotalHealth = 0;
  Event<const std::string&> onClipEnded;
  // What flashes and tints recolour.
  std::vector<Handle<SpriteRenderer>> all_transforms;
  bool IsCollectable = false;
  std::string lastAnim;

 private:
  Routine Flash(float hitDuration);
  void ShowDamageNumber(int amount);

  std::unique_ptr<QZT::qztStateMachine<eAnimationState>> state;
  int currentHealth = 0;
  int currentDamage = 0;
  const DBTypes::ENEMIES* enemy_type_ = nullptr;
  bool being_tinted = false;
  int lastAttackID = -1;
};

}  // namespace lantern

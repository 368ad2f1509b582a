// The health of the hero and of the targeted enemy, over the stage.
#pragma once

#include "engine/component.h"

namespace lantern {

class Animator;
class Image;
class Text;

class HPViewManager final : public Component {
 public:
  // Empty in a scene without a fight.
  static Handle<HPViewManager> Instance();

  void Awake() override;

  void UpdateHPBar(bool isPlayer, int currentHP, int totalHP);
  // The enemy's panel comes when the hero reaches a wave, and goes when he leaves for the next.
  void ShowView();
  void HideView();
  void OnTakeDamageAnim(bool isPlayer);

  Handle<Object> playerHP;
  Handle<Text> playerHpText;
  Handle<Image> playerHpImg;
  Handle<Image> vsImg;
  Handle<Object> enemyHP;
  Handle<Text> enemyHpText;
  Handle<Image> enemyHpImg;
  Handle<Text> youText;
  Handle<Text> enemyText;
  Handle<Animator> myHPAnim;
  Handle<Animator> enemyHPAnim;
};

// A bar for the hero alone, with a second one behind it that sinks slowly after a hit.
class PlayerStatsView final : public Component {
 public:
  static constexpr float fill_speed = 0.6f;

  // The first to wake.
  static Handle<PlayerStatsView> Instance();

  void Awake() override;

  void updateHealthDisplay();
  void incrementHealth(float value);
  // Moves are unlimited, so there is no count to show.
  void SetMoves(int /*val*/) {}

  Handle<Text> health;
  Handle<Text> moves;
  Handle<Image> health_bar_bg;
  Handle<Image> health_bar;

 private:
  void Update() override;
};

// Only holds a figure.
class GPHealthBar final : public Component {
 public:
  int health = 0;
};

// Where a trailing bar stands after `seconds`: it jumps up to the real one, and sinks down to it.
float TrailingFill(float trailing, float fill, float seconds);

}  // namespace lantern

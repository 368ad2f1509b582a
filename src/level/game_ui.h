// What the fight shows of the level: its number, a dot for each wave, and the three assist buttons.
// The main menu starts the level through it; the battle moves the dots on and offers the assists.
#pragma once

#include <vector>

#include "engine/component.h"

namespace lantern {

class Button;
class Image;
class Text;
struct Sprite;

class UIGameUI final : public Component {
 public:
  // The one on the screen manager's game panel, shown or not; empty when the scene has none.
  static Handle<UIGameUI> Current();

  void OnStartGame();
  // On a boss level the boss icon stands for the last wave.
  void SetLevelState(int level, int totalWave);
  void SetStageState(int currentWave);

  // Shows the assists that have uses left, and the healing.
  void OfferAssists();
  // Shows the healing while the hero is below half his health.
  void OfferHealing();
  void HideAssists();

  void OnRestoreHP();
  void OnDoubleDamage();
  // The first of a level is free.
  void OnBonusTile();

  Handle<Button> restoreHPButton;
  Handle<Button> x2DamageButton;
  Handle<Button> specialButton;
  Handle<Text> levelText;
  std::vector<Handle<Image>> stageObjs;
  const Sprite* stagePass = nullptr;
  const Sprite* stageNext = nullptr;
  Handle<Object> bossIcon;
  // The board hides these three when a chain is played; the battle shows them between turns.
  Handle<Object> restoreHPObj;
  Handle<Object> x2DamageObj;
  Handle<Object> bonusTileObj;
  Handle<Object> bonusTileAdsIcon;
  bool hasBoss = false;

 private:
  void MakeBonusTile();
};

}  // namespace lantern

// The world-map front end, with the steps that lead through one of its levels.
#pragma once

#include "battle/enemy.h"
#include "battle/hero.h"
#include "journey.h"
#include "level/level.h"
#include "progress/inventory.h"

namespace lantern {

class MapGame : public Game {
 public:
  // On the title, with so many stages won. The other front end stands at its eighth level.
  explicit MapGame(int stages, GameSetup setup = journey::Save({journey::kMighty}))
      : Game(OnTheMap(setup)) {
    Inventory::UnlockLevel(stages);
    Restart();
    Ads("reward");
  }

  bool On(const char* screen) const { return State()["screen"] == screen; }

  void PlayUntil(const std::function<bool()>& done) {
    journey::PlayUntil(*this, [&] {
      HearOut();
      return done();
    });
  }

  void AwaitMove() {
    PlayUntil([this] { return journey::IsPlayersTurn(*this); });
  }

  void Enter(int node) {
    Tap("Level_" + std::to_string(node));
    Tap("ToBattleButton");
    AwaitMove();
  }

  void Win() {
    PlayUntil([this] { return On("LevelWin"); });
    WaitForControl("ContinueButton");
  }

  // Against an enemy who will not fall first.
  void Lose() {
    PlayUntil([this] {
      if (journey::IsPlayersTurn(*this)) {
        WVKLevel::currentlyTargetedEnemy()->SetCurrentHealth(100'000);
        WVKCharacterHero::SetCurrentHeroHealth(1);
      }
      return On("LevelLose");
    });
    WaitForControl("ContinueButton");
  }

  // From the experience screen, letting both counts run.
  void GoOnToTheReward() {
    Wait(4);
    Tap("ContinueButton");
    WaitForControl("BonusRewardButton");
  }

  void AwaitMap() {
    WaitFor("scene", "_1_WorldMap");
    WaitForControl("BackButton");
  }

 private:
  static GameSetup OnTheMap(GameSetup setup) {
    setup.prefs["CURRENT_LEVEL"] = 7;
    setup.start = FrontEnd::kMap;
    return setup;
  }
};

}  // namespace lantern

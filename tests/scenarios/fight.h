// A fight in the real game, played by touches, with a record of what the blows did.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "support/game.h"

namespace lantern {

struct FightSetup {
  // The first level after the tutorial that has at least so many waves.
  int waves = 2;
  int segment = 1;
  PrefValues prefs;
};

class Fight : public Game {
 public:
  // Begins at the player's first move.
  explicit Fight(FightSetup setup = {});

  static WVKGAMESTATE& Battle() { return *WVKGAMESTATE::Instance(); }
  static WVKCharacterHero& Hero() { return *WVKCharacterHero::Instance(); }
  static WVKCharacterEnemy& Enemy() { return *WVKLevel::currentlyTargetedEnemy(); }
  static void GiveEnemyHealth(int health);

  // Lays a chain along the top of the board, ending in the multiplier if there is one, and drags
  // it.
  void Chain(int length, const char* multiplier = nullptr);
  // The same, and then waits for the next move.
  void Play(int length, const char* multiplier = nullptr);
  void WaitForMove();
  // Beats every enemy that is left with one short chain each.
  void WinTheRest();
  bool Heard(std::string_view clip) const;

  std::vector<int> hits_on_enemy;
  std::vector<int> hits_on_hero;
  std::vector<GameState> states;
};

void PrintTo(GameState state, std::ostream* out);

}  // namespace lantern

// The single row of tuning values: `DB::GAMEDATA()[0]`.
#pragma once

#include <string>
#include <vector>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct GAMEDATA {
  std::string ServerURL;
  std::string DebugURL;     // Where the developer upload of the save goes; empty without a host.
  float iTunesTimeout = 0;  // Seconds that the coin-pack shop waits for the store.
  int MinTiles = 0;         // The shortest chain that counts.
  int SpecialsStartAt = 0;
  float HeroOffScreen = 0;  // World units between where the hero enters and where he starts.
  float EnemyOffScreen = 0;
  float EnemyOffScreenAlt = 0;
  float EnemyOffScreenInitial = 0;
  float EnemyOffScreenLeft = 0;  // Where dead enemies are moved to.
  float OffScreen = 0;
  float InitialSpeed = 0;  // Of falling tiles.
  float Gravity = 0;       // On falling tiles.
  float NextWaveTime = 0;
  int HPDivideM1 = 0;  // Divides the health that a health tile restores.
  float CriticalChance = 0;
  int MaxLives = 0;
  int HeartsTimer = 0;
  float GetAClue = 0;  // Seconds without a move before a hint.
  std::vector<std::string> AnimationOrder;
  int BonusBoxTimer = 0;  // Seconds until the mystery chest opens again.
  int CostOfHearts = 0;
  std::vector<float> EnemyScale;
  int InitialCoins = 0;
  int OverkillBonus = 0;
  int ReplayDialogueTimeout = 0;        // Seconds within which a replay skips the level's dialogue.
  std::vector<float> InitialAudioBGFX;  // The music and effect volumes of a new save.
  float powerupLevelCostModifier = 0;   // Growth of a powerup's price per player level.
};

class SheetGAMEDATA : public KeyedSheet<GAMEDATA, &GAMEDATA::ServerURL> {
 public:
  SheetGAMEDATA();

  GAMEDATA& http() { return _rows[0]; }
};

}  // namespace lantern::DBTypes

// The level being played: its record, its waves of enemies and the flags that the board, the battle
// and the menus share. It outlives the scene; the battle sets it up again for each fight.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "level/level_info.h"

namespace lantern {

class WVKCharacterEnemy;
namespace DBTypes {
struct ENEMIES;
struct TILES;
}  // namespace DBTypes

enum class eTargetSearchResult : std::uint8_t { None, Found, NextWave };
enum class LevelStatusTypes : std::uint8_t { IN_PROGRESS, FAILED, SUCCESS };

namespace WVKLevel {

using Wave = std::vector<Handle<WVKCharacterEnemy>>;

struct Fields {
  Wave deadEnemies;
  bool video_revive_used = false;
  bool isInitialised = false;
  bool isGameOver = false;
  // The pause window or the settings screen is open over the level.
  bool isPaused = false;
  bool load_main_menu = true;
  bool auto_open_options = false;
  float level_starting_time = 0;
  float total_overkill = 0;
  // Equals the number of waves once all are cleared.
  int currentWave = 0;
  int currentScore = 0;
  int level_xp = 0;
  int remainingMoves = 30;
  // The five basic kinds, the three multipliers, the bomb.
  std::vector<const DBTypes::TILES*> tileList;
  std::vector<Wave> enemies;
  eTargetSearchResult EnemySearchResult = eTargetSearchResult::None;
  bool all_wave_enemies_killed = false;
  // Cleared by every read of CurrentLevelInfo.
  bool revival = false;
  int toBonusTileLeftCount = 0;
  int x2DamageBonusLeftCount = 0;
  bool hasX2Damage = false;
  bool WaveChanged = false;
  int coin_revives = 0;
  int collected_items = 0;
  int TotalKills = 0;
};

Fields& State();

// Where each wave's enemy stands.
extern const std::array<Vec3, 4> m_enemyViewPosition;

// ---- The record

// Good until the current level changes.
const WVKLevelData& CurrentLevelInfo();
// Answers the current level, whatever was selected.
int selected_map();
void SetSelectedMap(int level);
void ClearLevelData();

// ---- Setting up

void initLevelSettings();
void ParseLevel();
void setupProbabilityLists();
void InitEnemies();

// ---- Waves

// The enemy of every wave of the current level, with each gangster drawn from the gang. The
// level-start popup shows this draw, and the fight that follows brings the same fighters; setting
// the fight up uses the draw, so that the next fight draws again.
const std::vector<DBTypes::ENEMIES>& DrawnWaves();
// Of the draw when one waits for the current level, else drawn now.
std::vector<DBTypes::ENEMIES> EnemiesAtWave(int wave);
void SpawnEnemyWave();
void EnemyKilled(Handle<WVKCharacterEnemy> enemy);
void SelectNextTarget();
void DoEnemyHouseCleaning();
// Adds it to deadEnemies, once.
void RecordDeath(Handle<WVKCharacterEnemy> enemy);

// A copy; empty before the waves exist and after the last.
Wave currentWaveEnemies();
bool IsInCurrentWave(const WVKCharacterEnemy& enemy);
Handle<WVKCharacterEnemy> currentlyTargetedEnemy();
int LivingEnemies();
// True when an enemy of the current wave is still switched off.
bool ActiveEnemies();
bool LevelObjectivesDone();
bool IsLastWave();
LevelStatusTypes LevelStatus();
const DBTypes::ENEMIES& RandomEnemy();

// ---- Moves and tiles

int RemainingMoves();
// The handlers of onRemainingMovesChange see the value before it is held at 0.
void SetRemainingMoves(int moves);

const DBTypes::TILES& getRandomTile();
const DBTypes::TILES& getComboTile(int combo);
const DBTypes::TILES& getBombTile();

}  // namespace WVKLevel
}  // namespace lantern

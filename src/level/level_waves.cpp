// The level's enemies, wave by wave.
#include <algorithm>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "data/db.h"
#include "engine/random.h"
#include "engine/run_state.h"
#include "level/level.h"

namespace lantern::WVKLevel {
namespace {

int WaveCount() { return static_cast<int>(State().enemies.size()); }

// Null before the waves exist and after the last.
Wave* CurrentWave() {
  // SelectNextTarget leaves currentWave one past the last index when the level is done, so the
  // bound is checked before indexing.
  Fields& level = State();
  return level.currentWave < WaveCount() ? &level.enemies[level.currentWave] : nullptr;
}

// Enemies looked up ahead of the fight, one row per wave. They hold only for the level whose ID is
// stored with them.
struct Draw {
  // -1 while no draw waits.
  int level = -1;
  std::vector<DBTypes::ENEMIES> waves;
};

bool IsAlive(const Handle<WVKCharacterEnemy>& enemy) { return enemy && !enemy->isDead(); }

// Creates the enemy inactive; SpawnEnemyWave switches it on later. Current health is taken from
// TotalHealth, so that must be calculated first.
WVKCharacterEnemy& Spawn(const DBTypes::ENEMIES& row, int wave, int wave_count) {
  WVKCharacterEnemy& enemy = WVKCharacterEnemy::SpawnInstance(row.Prefab);
  enemy.level_index = row.Level;
  enemy.isBoss = row.IsBoss;
  enemy.TotalHealth = row.CalculateHP();
  enemy.SetCurrentDamage(row.CalculateDamage());
  enemy.SetCurrentHealth(enemy.TotalHealth);
  enemy.object().SetParent(WVKGAMESTATE::Instance()->characterRender.get());
  // There are four places, so at() throws for a fifth wave.
  enemy.startPosition = m_enemyViewPosition.at(wave);
  enemy.first_wave = wave == 0;
  enemy.final_wave = wave == wave_count - 1;
  // It waits in its place, unseen even in a wide window, until the hero sets out for its wave.
  enemy.object().SetPosition(enemy.startPosition);
  enemy.object().SetActive(false);
  return enemy;
}

}  // namespace

// One place per wave, each 8 units lower in x than the one before.
const std::array<Vec3, 4> m_enemyViewPosition = {{{11.55f, 0.3f, WVKCharacterBase::z_depth},
                                                  {3.55f, 0.3f, WVKCharacterBase::z_depth},
                                                  {-4.45f, 0.3f, WVKCharacterBase::z_depth},
                                                  {-12.45f, 0.3f, WVKCharacterBase::z_depth}}};

void InitEnemies() {
  const int wave_count = CurrentLevelInfo().EnemyWaveCount();
  Fields& level = State();
  level.deadEnemies.clear();
  level.enemies.assign(wave_count, {});
  for (int wave = 0; wave < wave_count; ++wave) {
    for (const DBTypes::ENEMIES& row : EnemiesAtWave(wave)) {
      // Inserting at the front means that a wave holds its rows in reverse order.
      level.enemies[wave].insert(level.enemies[wave].begin(), Spawn(row, wave, wave_count));
    }
  }
  // The next fight draws its own.
  RunState<Draw>() = {};
}

// Looks the level's enemies up once and hands out the same rows until InitEnemies clears them or
// another level becomes current. The result refers to the run's own storage, so copy whatever must
// outlast that.
const std::vector<DBTypes::ENEMIES>& DrawnWaves() {
  Draw& draw = RunState<Draw>();
  const WVKLevelData& record = CurrentLevelInfo();
  if (draw.level != record.ID) {
    draw.waves.clear();
    for (const std::string& entry : record.EnemyWaves()) {
      draw.waves.push_back(DB::ENEMIES()[entry].value());
    }
    // Set last: if a lookup above throws, the ID still does not match and the next call starts
    // over.
    draw.level = record.ID;
  }
  return draw.waves;
}

// Prefers the drawn row, so that the fight gets the enemy already looked up; without a draw for
// this level it looks the entry up and stores nothing. Either way the list holds one enemy.
std::vector<DBTypes::ENEMIES> EnemiesAtWave(int wave) {
  const WVKLevelData& record = CurrentLevelInfo();
  if (const Draw& draw = RunState<Draw>(); draw.level == record.ID) return {draw.waves.at(wave)};
  // The record's reader has already refused any entry that names no enemy.
  return {DB::ENEMIES()[record.EnemyWaves().at(wave)].value()};
}

void SpawnEnemyWave() {
  const Wave wave = currentWaveEnemies();
  for (const auto& enemy : wave) {
    enemy->object().SetActive(true);
    enemy->SetCurrentHealth(enemy->TotalHealth);
  }
  // An empty wave ends the level only once currentWave has passed the last wave, which is when
  // LevelStatus reports SUCCESS.
  if (wave.empty() && LevelStatus() == LevelStatusTypes::SUCCESS) {
    WVKGAMESTATE::Instance()->SetState(GameState::CHECK_TRIGGERS);
  }
}

// The handle is taken by value, so it survives the erase even if the caller passes the wave's own
// element. An enemy outside the current wave changes nothing, so a repeated report is not counted
// twice.
void EnemyKilled(Handle<WVKCharacterEnemy> enemy) {
  Wave* wave = CurrentWave();
  if (!wave || std::erase(*wave, enemy) == 0) return;
  ++State().TotalKills;
  if (wave->empty()) State().WaveChanged = true;
  SelectNextTarget();
}

// Advances one wave, and only when the current one is empty. With three waves, emptying the first
// takes currentWave from 0 to 1 and gives NextWave; emptying the third takes it from 2 to 3 and
// gives None.
void SelectNextTarget() {
  Fields& level = State();
  if (!currentWaveEnemies().empty()) {
    level.EnemySearchResult = eTargetSearchResult::Found;
    return;
  }
  ++level.currentWave;
  level.all_wave_enemies_killed = LevelObjectivesDone();
  level.EnemySearchResult =
      level.all_wave_enemies_killed ? eTargetSearchResult::None : eTargetSearchResult::NextWave;
}

void DoEnemyHouseCleaning() {
  Wave* wave = CurrentWave();
  if (!wave) return;
  // Deaths must be recorded before the erase below drops their handles. Empty handles are erased
  // too, but not recorded.
  for (auto enemy = wave->rbegin(); enemy != wave->rend(); ++enemy) {
    if (*enemy && (*enemy)->isDead()) RecordDeath(*enemy);
  }
  std::erase_if(*wave, [](const auto& enemy) { return !IsAlive(enemy); });
}

void RecordDeath(Handle<WVKCharacterEnemy> enemy) {
  Wave& dead = State().deadEnemies;
  if (std::ranges::find(dead, enemy) == dead.end()) dead.push_back(enemy);
}

// Returns a copy, so a caller can walk it while kills erase from the wave itself.
Wave currentWaveEnemies() {
  const Wave* wave = CurrentWave();
  return wave ? *wave : Wave();
}

bool IsInCurrentWave(const WVKCharacterEnemy& enemy) {
  return std::ranges::any_of(currentWaveEnemies(),
                             [&](const auto& member) { return member == &enemy; });
}

Handle<WVKCharacterEnemy> currentlyTargetedEnemy() {
  const Wave wave = currentWaveEnemies();
  const auto first = std::ranges::find_if(wave, IsAlive);
  return first == wave.end() ? nullptr : *first;
}

int LivingEnemies() {
  return static_cast<int>(std::ranges::count_if(currentWaveEnemies(), IsAlive));
}

bool ActiveEnemies() {
  return std::ranges::any_of(currentWaveEnemies(), [](const auto& enemy) {
    return enemy && !enemy->object().active_self();
  });
}

// Also true for a level without waves, since 0 >= 0; that is why LevelStatus asks for
// isInitialised as well.
bool LevelObjectivesDone() { return State().currentWave >= WaveCount(); }

bool IsLastWave() { return State().currentWave + 1 == WaveCount(); }

LevelStatusTypes LevelStatus() {
  return State().isInitialised && LevelObjectivesDone() ? LevelStatusTypes::SUCCESS
                                                        : LevelStatusTypes::IN_PROGRESS;
}

const DBTypes::ENEMIES& RandomEnemy() {
  auto& enemies = DB::ENEMIES();
  // Draws again while the row has no prefab. At least one row from index 3 on must have one, or
  // the loop never ends.
  while (true) {
    const DBTypes::ENEMIES& row = enemies[Random::Range(3, enemies.Length())];
    if (!row.Prefab.empty()) return row;
  }
}

}  // namespace lantern::WVKLevel

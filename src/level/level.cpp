/*
 * Holds the run-wide state of the level in play and caches its record. The level number comes from
 * the saved preferences, and a read through CurrentLevelInfo loads the record again when its ID no
 * longer matches. initLevelSettings resets the counters and builds the tile list, which the tile
 * getters then index by position.
 */
#include "level/level.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/events.h"
#include "data/db.h"
#include "engine/random.h"
#include "engine/run_state.h"
#include "progress/player_data_prefs.h"

namespace lantern::WVKLevel {
namespace {

constexpr int kBasicKinds = 5;

struct Selection {
  std::optional<WVKLevelData> _level_data;
  int _selected_map = -1;
};

// The kill count belongs to the loaded record, so a reload starts it at zero.
void LoadRecord(int level) {
  RunState<Selection>()._level_data.emplace(level);
  State().TotalKills = 0;
}

}  // namespace

Fields& State() { return RunState<Fields>(); }

// Reading has side effects: it clears revival, and a stale record is replaced in place, which ends
// references handed out earlier.
const WVKLevelData& CurrentLevelInfo() {
  const auto& record = RunState<Selection>()._level_data;
  if (!record || record->ID != selected_map()) LoadRecord(selected_map());
  State().revival = false;
  return *record;
}

int selected_map() { return PlayerDataPrefs::CURRENT_LEVEL(); }

void SetSelectedMap(int level) {
  int& selected = RunState<Selection>()._selected_map;
  // Selecting the same level again keeps the record and its kill count.
  if (level == selected) return;
  selected = level;
  LoadRecord(level);
}

void ClearLevelData() { RunState<Selection>()._level_data.reset(); }

void initLevelSettings() {
  ParseLevel();
  SetRemainingMoves(std::numeric_limits<int>::max());
  setupProbabilityLists();
  Fields& level = State();
  level.currentWave = 0;
  level.collected_items = 0;
  level.total_overkill = 0;
  level.isPaused = false;
  level.isGameOver = false;
  level.isInitialised = true;
}

void ParseLevel() {
  Fields& level = State();
  level.currentScore = 0;
  level.level_xp = 0;
  level.all_wave_enemies_killed = false;
  level.video_revive_used = false;
}

void setupProbabilityLists() {
  // The order is a contract: combo 3 gives index 5 (X3), 4 gives 6, and 5 or more gives 7. The
  // bomb must stay last.
  auto& tiles = DB::TILES();
  State().tileList = {&tiles.CANDY(),        &tiles.COCA(), &tiles.CHEESE(),
                      &tiles.POTATOFIRING(), &tiles.CAKE(), &tiles.X3(),
                      &tiles.X4(),           &tiles.X5(),   &tiles.BOMB()};
}

int RemainingMoves() { return State().remainingMoves; }

void SetRemainingMoves(int moves) {
  State().remainingMoves = moves;
  WVKEvents::OnRemainingMovesChange();
  // Clamps the field rather than the argument, so a value set by a handler survives.
  State().remainingMoves = std::max(State().remainingMoves, 0);
}

const DBTypes::TILES& getRandomTile() {
  return *State().tileList.at(Random::Range(0, kBasicKinds));
}

const DBTypes::TILES& getComboTile(int combo) {
  return *State().tileList.at(std::min(combo, 5) + 2);
}

const DBTypes::TILES& getBombTile() {
  const auto& kinds = State().tileList;
  return *kinds.at(kinds.size() - 1);
}

}  // namespace lantern::WVKLevel

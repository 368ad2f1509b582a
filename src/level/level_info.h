// One level's record, as the level flow sees it. Nothing of the record is kept: each view reads it
// again, so a level with a random tile set draws another at each read.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/level_data.h"

namespace lantern {

class WVKTriggers {
 public:
  explicit WVKTriggers(int id) : ID(id) {}

  DBTypes::LEVEL_DATA data() const;

  const int ID;
};

class WVKLevelData : public WVKTriggers {
 public:
  // From the row of the board to its cells, each of one tile id.
  using TileRows = std::map<int, std::vector<std::array<std::string, 1>>>;

  explicit WVKLevelData(int id);

  int EnemyWaveCount() const { return enemy_wave_count; }
  std::vector<std::string> EnemyWaves() const { return data().EnemyWaves; }
  TileRows Tiles() const;

 private:
  int enemy_wave_count;
};

}  // namespace lantern

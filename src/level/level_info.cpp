/*
 * Turns a level's database row into the views the level flow asks for.
 */
#include "level/level_info.h"

#include "board/jewels_panel.h"
#include "data/db.h"

namespace lantern {

DBTypes::LEVEL_DATA WVKTriggers::data() const { return DB::LEVEL_DATA().GetLevel(ID); }

// The base sets ID first, which data() needs here.
WVKLevelData::WVKLevelData(int id)
    : WVKTriggers(id), enemy_wave_count(static_cast<int>(data().EnemyWaves.size())) {}

WVKLevelData::TileRows WVKLevelData::Tiles() const {
  constexpr int kSide = WVKJewelsPanel::rows;
  // One copy serves the whole board, as a second read could draw different tiles. The tokens run
  // row by row, and a list that is too short throws.
  const std::vector<std::string> tokens = data().Tiles;
  TileRows tiles;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      tiles[row].push_back({tokens.at(row * kSide + column)});
    }
  }
  return tiles;
}

}  // namespace lantern

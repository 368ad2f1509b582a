/*
 * Turns a level number into a playable record with its board. GetLevel maps the number to a record
 * file, parses and checks it, then loads the tile set that it names. Faults in the record's text
 * are thrown as LevelRecordError, which does not know the file; GetLevel catches them and adds the
 * path. Waves are checked against the enemy table here, so a misspelt enemy shows up on loading
 * and not in the middle of a fight.
 */
#include "data/level_data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/json_fields.h"
#include "core/strings.h"
#include "data/enemies.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"

namespace lantern::DBTypes {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kRepeatedRecords = 25;

// Numbers of 0 and below give the tutorial set, so kRandomTileSet has to be replaced by a drawn
// number before it gets here.
std::string TileSetPath(int tile_set) {
  return tile_set <= 0 ? "TileSets/TileSetTutorial.txt"
                       : fmt::format("TileSets/TileSet{}.txt", tile_set);
}

int WholeNumber(const Json& record, const char* key) {
  if (!record.contains(key)) return 0;
  const std::optional<int> number = JsonInteger<int>(record[key]);
  if (!number) throw LevelRecordError(fmt::format("\"{}\" must be a whole number", key));
  return *number;
}

std::string Wave(const Json& wave) {
  if (!wave.is_string()) throw LevelRecordError("every wave must be a text such as \"MAFIA_3\"");
  const std::optional<WaveEntry> entry = WaveEntry::Parse(wave.get<std::string>());
  // Level 0 parses but is refused, since it marks an enemy without a level: "MAFIA_0" fails and
  // "MAFIA_1" passes.
  if (!entry || entry->level < 1) {
    throw LevelRecordError(
        fmt::format("the wave {} must be an enemy id, \"_\" and a level from 1", wave.dump()));
  }
  // Knows checks the id without drawing, so parsing a record leaves the random sequence as it was.
  if (!SheetENEMIES().Knows(*entry))
    throw LevelRecordError(fmt::format("the wave {} names no enemy", wave.dump()));
  return wave.get<std::string>();
}

std::vector<std::string> Waves(const Json& record) {
  const auto waves = record.find("EnemyWaves");
  if (waves == record.end() || !waves->is_array() || waves->empty()) {
    throw LevelRecordError("\"EnemyWaves\" must list at least one enemy");
  }
  if (waves->size() > kMostWaves) {
    throw LevelRecordError(
        fmt::format("it has {} waves, and the stage has room for {}", waves->size(), kMostWaves));
  }
  std::vector<std::string> entries;
  for (const Json& wave : *waves) entries.push_back(Wave(wave));
  return entries;
}

}  // namespace

std::vector<std::string> LEVEL_DATA::GetTiles() {
  // Stored back into the record so that GetLevel's message about a short tile set names the set
  // that was drawn.
  if (TilesetID == kRandomTileSet) TilesetID = Random::Range(0, kTileSetCount);
  return ParseTileSet(Resources::Read(TileSetPath(TilesetID)));
}

LEVEL_DATA SheetLEVEL_DATA::GetLevel(int level) const {
  const std::string path = fmt::format("Levels/Level{}.json", LevelRecordNumber(level));
  LEVEL_DATA record;
  try {
    record = ParseLevelRecord(Resources::Read(path));
  } catch (const LevelRecordError& fault) {
    throw FatalError(fmt::format("{}: {}", path, fault.what()));
  }
  record.Tiles = record.GetTiles();
  // Extra tokens pass; just a shortage ends the game.
  if (record.Tiles.size() < kTileSetTokens) {
    throw FatalError(fmt::format("{}: it has {} tiles, and the board needs {}",
                                 TileSetPath(record.TilesetID), record.Tiles.size(),
                                 kTileSetTokens));
  }
  return record;
}

int LevelRecordNumber(int level) {
  if (level < kLevelRecordCount) return level;
  // The first repeated record is 125 - 25 = 100. Level 125 plays record 100, level 149 plays 124,
  // and level 150 starts again at 100.
  return kLevelRecordCount - kRepeatedRecords + (level - kLevelRecordCount) % kRepeatedRecords;
}

LEVEL_DATA ParseLevelRecord(std::string_view text) {
  const std::optional<Json> record = ParseJsonObject(text);
  if (!record) throw LevelRecordError("it must be one well-formed JSON object");
  // The initialisers run in the order written, so with several faults the first of them in this
  // order is the one reported.
  return {
      .ID = WholeNumber(*record, "ID"),
      .EnemyWaves = Waves(*record),
      .TilesetID = WholeNumber(*record, "TilesetID"),
      .SheetLayout = static_cast<LEVEL_DATA::eSheetLayout>(WholeNumber(*record, "SheetLayout")),
  };
}

std::vector<std::string> ParseTileSet(std::string_view text) { return Split(text, ','); }

}  // namespace lantern::DBTypes

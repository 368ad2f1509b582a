// The campaign's levels. Each is a JSON record, "Levels/Level<n>", that lists its waves and names
// a tile set, "TileSets/TileSet<n>": the starting board as 36 comma-separated tokens, row by row.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::DBTypes {

inline constexpr int kLevelRecordCount = 125;
inline constexpr int kMostWaves = 4;
inline constexpr int kTileSetCount = 20;  // Set 0 is the tutorial's.
inline constexpr int kTileSetTokens = 36;
inline constexpr int kRandomTileSet = -1;

struct LEVEL_DATA {
  // The last is `NULL` in the designers' spreadsheet, a name that C++ has taken.
  enum class eSheetLayout { Never, FirstTimeOnly, Always, Null = -1 };

  // Reads the record's tile set. A random set is drawn first, and kept in TilesetID.
  std::vector<std::string> GetTiles();

  int ID = 0;
  std::vector<std::string> Tiles;
  std::vector<std::string> EnemyWaves;  // One enemy per wave, such as "MAFIA_3".
  int TilesetID = 0;
  eSheetLayout SheetLayout = eSheetLayout::Never;
};

class SheetLEVEL_DATA {
 public:
  // Reads the level anew on every call, so a random tile set is drawn again. A missing or faulty
  // record or tile set ends the game with a line that names the file and the fault.
  LEVEL_DATA GetLevel(int level) const;
};

// The record that a level plays. Past the end of the campaign its last 25 records repeat in order.
int LevelRecordNumber(int level);

class LevelRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A record without its tiles. Only "EnemyWaves" has to be there; other missing keys read as 0.
// Throws LevelRecordError for a text that is no playable record.
LEVEL_DATA ParseLevelRecord(std::string_view text);

// Only commas separate tokens and nothing is trimmed, so a tile set is one line without an ending.
std::vector<std::string> ParseTileSet(std::string_view text);

}  // namespace lantern::DBTypes

// References to the board's cells. Column 0 is at the left and row 0 at the top.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace lantern {

// A tile's object is named after its cell, "Tile_2_3" at column 2 and row 3, on the board and on
// the designer's scratch board alike. The tutorial and scripts find tiles by these names.
inline constexpr std::string_view kTileNamePrefix = "Tile_";

inline std::string TileName(int col, int row) {
  return fmt::format("{}{}_{}", kTileNamePrefix, col, row);
}

// "Tile_2_3: CANDY (2,3)", for logs and the developer's inspector.
inline std::string DescribeTile(std::string_view name, std::string_view kind, int col, int row) {
  return fmt::format("{}: {} ({},{})", name, kind, col, row);
}

struct MPosition {
  bool operator==(const MPosition&) const = default;
  int GetHashCode() const { return 8 * (col + 91) + row; }

  int col = 0;
  int row = 0;
};

// A bomb's fuse. It belongs to the cell, so it burns on even when a chain has taken the bomb.
struct BombTile {
  static constexpr int kFuse = 3;

  bool operator==(const BombTile&) const = default;

  int row = 0;
  int col = 0;
  int leftCountToExplode = kFuse;
};

}  // namespace lantern

// References to the board's cells. Column 0 is at the left and row 0 at the top.
#pragma once

namespace lantern {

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

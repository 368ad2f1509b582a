// Pixels that are made while the game runs: letters, and the frames of a film. Each row remembers
// when it last changed, so that a renderer copies only what is new to it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lantern {

class Bitmap {
 public:
  // Red, green, blue and alpha, the colours already multiplied by the alpha.
  static constexpr int kBytesPerPixel = 4;

  // Takes memory only down to the lowest row that has been edited. Rows begin clear.
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return static_cast<int>(row_revisions_.size()); }
  int bytes_per_row() const { return width_ * kBytesPerPixel; }

  // Only rows that have a revision.
  std::span<const std::uint8_t> Rows(int first, int count) const;
  std::span<std::uint8_t> EditRows(int first, int count);
  // Revisions only grow, across all bitmaps. It is 0 below the lowest edited row.
  std::uint64_t RowRevision(int row) const { return row_revisions_[row]; }

 private:
  int width_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint64_t> row_revisions_;
};

}  // namespace lantern

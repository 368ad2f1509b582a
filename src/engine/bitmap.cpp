/*
 * Keeps the pixels in one array, row after row, that grows downwards on demand, and stamps edited
 * rows from a counter shared by all bitmaps.
 */
#include "engine/bitmap.h"

#include <algorithm>

namespace lantern {
namespace {

std::uint64_t NextRevision() {
  static std::uint64_t latest = 0;
  return ++latest;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), row_revisions_(height) {
  bytes_.reserve(static_cast<std::size_t>(bytes_per_row()) * height);
}

std::span<const std::uint8_t> Bitmap::Rows(int first, int count) const {
  const std::size_t row = bytes_per_row();
  return std::span(bytes_).subspan(first * row, count * row);
}

std::span<std::uint8_t> Bitmap::EditRows(int first, int count) {
  const std::size_t row = bytes_per_row();
  const int held = static_cast<int>(bytes_.size() / row);
  const int end = first + count;
  if (end > held) bytes_.resize(end * row);
  // Rows that the resize has just brought in count as changed too: with 4 rows held, editing 5
  // from row 10 stamps rows 4 to 14.
  std::fill(row_revisions_.begin() + std::min(first, held), row_revisions_.begin() + end,
            NextRevision());
  return std::span(bytes_).subspan(first * row, count * row);
}

}  // namespace lantern

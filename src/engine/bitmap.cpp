#include "engine/bitmap.h"

#include <algorithm>

namespace lantern {
namespace {

std::uint64_t NextRevision() {
  static std::uint64_t latest = 0;
  return ++latest;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width),
      bytes_(static_cast<std::size_t>(width) * height * kBytesPerPixel),
      row_revisions_(height, NextRevision()) {}

std::span<const std::uint8_t> Bitmap::Rows(int first, int count) const {
  const std::size_t row = bytes_per_row();
  return std::span(bytes_).subspan(first * row, count * row);
}

std::span<std::uint8_t> Bitmap::EditRows(int first, int count) {
  std::fill_n(row_revisions_.begin() + first, count, NextRevision());
  const std::size_t row = bytes_per_row();
  return std::span(bytes_).subspan(first * row, count * row);
}

}  // namespace lantern

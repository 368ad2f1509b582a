/*
 * Turns glyph requests into pictures on shared texture pages. A glyph not yet known is either
 * drawn on the spot or ordered from the worker, and until it is ready a stretched relative stands
 * in. Tidy collects finished orders and throws all pages away when there are too many. Pictures
 * point into the pages, so those handed out earlier must not be used after such a clearing.
 */
#include "platform/glyph_cache.h"

#include <algorithm>
#include <cstdlib>

namespace lantern {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 3;
constexpr int kShelfStep = 8;
// Clear pixels around each glyph, for its edges to fade into when it is stretched.
constexpr int kRim = 1;

}  // namespace

// The texture points at the bitmap beside it, so a page must never move. The list of pages sees to
// that.
GlyphCache::Page::Page()
    : bitmap(kPageSide, kPageSide),
      texture{.size = Vec2(kPageSide), .atlas = true, .bitmap = &bitmap} {}

std::optional<glm::ivec2> GlyphCache::Page::Reserve(glm::ivec2 size) {
  // Rounded up to a multiple of 8 so that glyphs of similar height share a shelf: 21 becomes 24.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height != height || shelf.filled + size.x > kPageSide) continue;
    shelf.filled += size.x;
    // The shelf has already been advanced, so the width is taken off again: from 100 filled, a
    // glyph 20 wide lands at 100 and leaves 120.
    return glm::ivec2(shelf.filled - size.x, shelf.top);
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > kPageSide || size.x > kPageSide) return std::nullopt;
  shelves.push_back({top, height, size.x});
  return glm::ivec2(0, top);
}

GlyphPicture GlyphCache::Picture(const GlyphRequest& request) {
  if (const auto known = pictures_.find(request); known != pictures_.end()) return known->second;
  if (timing_ == GlyphTiming::kAtOnce)
    return pictures_[request] = Store(rasteriser_.Rasterise(request));

  auto& coverage = ordered_[request];
  // A new entry holds an empty future. Once ordered it is valid, so asking again each frame does
  // not order the glyph twice.
  if (!coverage.valid())
    coverage = worker_.Run([this, request] { return rasteriser_.Rasterise(request); });
  return StandInFor(request);
}

GlyphPicture GlyphCache::StandInFor(const GlyphRequest& request) const {
  GlyphPicture nearest;
  // Starting from the wanted size rules out glyphs more than twice as large. Outlined and plain
  // glyphs never stand in for each other.
  int least_gap = request.em;
  for (auto known = pictures_.lower_bound({.glyph = request.glyph});
       known != pictures_.end() && known->first.glyph == request.glyph; ++known) {
    const auto& [other, picture] = *known;
    const int gap = std::abs(other.em - request.em);
    if (gap > least_gap || (other.outline > 0) != (request.outline > 0)) continue;
    // For a wanted em of 640 and a known one of 480 the scale is 4/3, so an area 12 wide is drawn
    // 16 wide.
    const float scale = static_cast<float>(request.em) / static_cast<float>(other.em);
    least_gap = gap;
    nearest = picture;
    nearest.area = Rect::Between(picture.area.min() * scale, picture.area.max() * scale);
  }
  return nearest;
}

void GlyphCache::Tidy() {
  // Done before new glyphs are stored, so that those survive. Pictures go along with the pages
  // they point into, and are drawn anew when next asked for.
  if (pages_.size() > kMostPages) {
    pictures_.clear();
    pages_.clear();
  }
  for (auto& [request, coverage] : ordered_) {
    // Taking the result leaves the future invalid, which is how the sweep below finds the orders
    // that are finished.
    if (IsReady(coverage)) pictures_[request] = Store(coverage.get());
  }
  std::erase_if(ordered_, [](const auto& order) { return !order.second.valid(); });
}

GlyphPicture GlyphCache::Store(const GlyphCoverage& coverage) {
  const glm::ivec2 inked = coverage.size;
  const glm::ivec2 size = inked + 2 * kRim;
  // A blank glyph such as a space, one that failed to draw, or one too large for a page gets a
  // picture without a texture.
  if (inked.x == 0 || inked.y == 0 || std::max(size.x, size.y) > kPageSide) return {};
  // Only the newest page is tried. The loop ends because anything that passed the check above fits
  // on an empty page.
  auto place = pages_.empty() ? std::nullopt : pages_.back().Reserve(size);
  while (!place) place = pages_.emplace_back().Reserve(size);

  Page& page = pages_.back();
  for (int row = 0; row < inked.y; ++row) {
    auto pixel = page.bitmap.EditRows(place->y + kRim + row, 1).begin();
    std::advance(pixel, (place->x + kRim) * Bitmap::kBytesPerPixel);
    for (int column = 0; column < inked.x; ++column) {
      pixel = std::fill_n(pixel, Bitmap::kBytesPerPixel, coverage.pixels[row * inked.x + column]);
    }
  }
  // Smooth sampling reaches one row past the rim, which must be there and clear.
  page.bitmap.EditRows(std::min(place->y + size.y, kPageSide - 1), 1);
  // The lower left corner, rim included, with y up. Ink of 8 by 12 with its top left at (2, 10)
  // gives a size of 10 by 14 and a corner at (1, -3).
  const Vec2 corner(coverage.top_left.x - kRim, coverage.top_left.y + kRim - size.y);
  return {.texture = &page.texture,
          .uv = Rect::Between(Vec2(*place) / page.texture.size,
                              Vec2(*place + size) / page.texture.size),
          .area = Rect::Between(corner, corner + Vec2(size))};
}

}  // namespace lantern

#include "platform/glyph_cache.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace lantern {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 3;
constexpr int kShelfStep = 8;
// Clear pixels around each glyph, for its edges to fade into when it is stretched.
constexpr int kRim = 1;

constexpr float kBoldWeight = 0.03f;
constexpr FT_Matrix kSlant{0x10000, 0x3400, 0, 0x10000};

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

void Thicken(FT_Outline& outline, float weight) {
  const FT_Pos strength = std::lround(weight);
  FT_Outline_Embolden(&outline, strength);
  FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
}

// FreeType replaces a glyph in place, and leaves it as it was when that fails.
template <typename Change>
bool Replace(OwnedGlyph& glyph, const Change& change) {
  FT_Glyph raw = glyph.release();
  const FT_Error error = change(&raw);
  glyph.reset(raw);
  return error == 0;
}

bool GrowByOutline(FT_Library library, OwnedGlyph& glyph, int width) {
  FT_Stroker raw = nullptr;
  if (FT_Stroker_New(library, &raw) != 0) return false;
  const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(raw);
  FT_Stroker_Set(raw, width, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  return Replace(glyph,
                 [raw](FT_Glyph* it) { return FT_Glyph_StrokeBorder(it, raw, false, true); });
}

}  // namespace

GlyphCache::Page::Page()
    : bitmap(kPageSide, kPageSide),
      texture{.size = Vec2(kPageSide), .atlas = true, .bitmap = &bitmap} {}

std::optional<glm::ivec2> GlyphCache::Page::Reserve(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height != height || shelf.filled + size.x > kPageSide) continue;
    shelf.filled += size.x;
    return glm::ivec2(shelf.filled - size.x, shelf.top);
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > kPageSide || size.x > kPageSide) return std::nullopt;
  shelves.push_back({top, height, size.x});
  return glm::ivec2(0, top);
}

GlyphPicture GlyphCache::Picture(const GlyphRequest& request) {
  if (const auto known = pictures_.find(request); known != pictures_.end()) return known->second;
  return pictures_[request] = Rasterise(request);
}

void GlyphCache::Tidy() {
  if (pages_.size() <= kMostPages) return;
  pictures_.clear();
  pages_.clear();
}

FT_Face GlyphCache::Open(int face) {
  if (faces_.at(face)) return faces_[face].get();
  if (FT_Library library = nullptr; !library_ && FT_Init_FreeType(&library) == 0)
    library_.reset(library);
  const FontFile& file = FontFileOf(face);
  FT_Face opened = nullptr;
  if (FT_New_Face(library_.get(), file.path, file.index, &opened) != 0) {
    throw FatalError(
        fmt::format("the font {} is damaged; install {} again", file.path, file.package));
  }
  faces_[face].reset(opened);
  added_weights_[face] = file.added_weight;
  return opened;
}

GlyphPicture GlyphCache::Rasterise(const GlyphRequest& request) {
  FT_Face face = Open(request.glyph.face);
  // Unhinted, so that a word has the same shape at every size.
  if (FT_Set_Char_Size(face, 0, request.em, 0, 0) != 0 ||
      FT_Load_Glyph(face, request.glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_Outline& outline = face->glyph->outline;
  const float weight = added_weights_[request.glyph.face] + (request.bold ? kBoldWeight : 0);
  Thicken(outline, weight * static_cast<float>(request.em));
  if (request.italic) FT_Outline_Transform(&outline, &kSlant);
  FT_Outline_Translate(&outline, request.shift, 0);

  FT_Glyph raw = nullptr;
  if (FT_Get_Glyph(face->glyph, &raw) != 0) return {};
  OwnedGlyph glyph(raw);
  if (request.outline > 0 && !GrowByOutline(library_.get(), glyph, request.outline)) return {};
  if (!Replace(glyph, [](FT_Glyph* it) {
        return FT_Glyph_To_Bitmap(it, FT_RENDER_MODE_NORMAL, nullptr, true);
      })) {
    return {};
  }
  const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  return Store(drawn->bitmap, {drawn->left, drawn->top});
}

GlyphPicture GlyphCache::Store(const FT_Bitmap& coverage, glm::ivec2 top_left) {
  const glm::ivec2 inked(coverage.width, coverage.rows);
  const glm::ivec2 size = inked + 2 * kRim;
  if (inked.x == 0 || inked.y == 0 || std::max(size.x, size.y) > kPageSide) return {};
  auto place = pages_.empty() ? std::nullopt : pages_.back().Reserve(size);
  while (!place) place = pages_.emplace_back().Reserve(size);

  Page& page = pages_.back();
  for (int row = 0; row < inked.y; ++row) {
    auto pixel = page.bitmap.EditRows(place->y + kRim + row, 1).begin();
    std::advance(pixel, (place->x + kRim) * Bitmap::kBytesPerPixel);
    for (int column = 0; column < inked.x; ++column) {
      pixel = std::fill_n(pixel, Bitmap::kBytesPerPixel,
                          coverage.buffer[row * coverage.pitch + column]);
    }
  }
  // Smooth sampling reaches one row past the rim, which must be there and clear.
  page.bitmap.EditRows(std::min(place->y + size.y, kPageSide - 1), 1);
  const Vec2 corner(top_left.x - kRim, top_left.y + kRim - size.y);
  return {.texture = &page.texture,
          .uv = Rect::Between(Vec2(*place) / page.texture.size,
                              Vec2(*place + size) / page.texture.size),
          .area = Rect::Between(corner, corner + Vec2(size))};
}

}  // namespace lantern

/*
 * Turns a glyph request into a small map of coverage bytes. The face is opened on first use and
 * kept, then the glyph's outline is loaded, thickened, slanted and shifted in place. A copy is
 * taken out of the face, grown if an outline is wanted, and rendered to a bitmap. A font file that
 * cannot be opened is fatal, while a glyph that cannot be drawn comes back empty.
 */
#include "platform/glyph_rasteriser.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <fmt/core.h>

#include <cmath>

#include "engine/log.h"

namespace lantern {
namespace {

constexpr float kBoldWeight = 0.03f;
// In 16.16 fixed point, where 0x10000 is 1. The 0x3400 is about 0.2, so a point 10 above the
// baseline moves 2 to the right.
constexpr FT_Matrix kSlant{0x10000, 0x3400, 0, 0x10000};

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

void Thicken(FT_Outline& outline, float weight) {
  const FT_Pos strength = std::lround(weight);
  FT_Outline_Embolden(&outline, strength);
  // Emboldening grows the shape to the right and upwards only, so half of it is taken back to keep
  // the glyph centred. A strength of 61 moves it by -30.
  FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
}

// FreeType replaces a glyph in place, and leaves it as it was when that fails.
template <typename Change>
bool Replace(OwnedGlyph& glyph, const Change& change) {
  // Ownership is let go during the change, because FreeType frees the old glyph itself when it
  // puts a new one in its place.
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
  // The arguments ask for the outer border only and for the old glyph to be destroyed. What
  // remains is a solid, larger shape, not a hollow line.
  return Replace(glyph,
                 [raw](FT_Glyph* it) { return FT_Glyph_StrokeBorder(it, raw, false, true); });
}

}  // namespace

FT_Face GlyphRasteriser::Open(int face) {
  // The bounds are checked here, which makes the plain indexing further down valid.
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

GlyphCoverage GlyphRasteriser::Rasterise(const GlyphRequest& request) {
  FT_Face face = Open(request.glyph.face);
  // Unhinted, so that a word has the same shape at every size.
  if (FT_Set_Char_Size(face, 0, request.em, 0, 0) != 0 ||
      FT_Load_Glyph(face, request.glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // This belongs to the face and is overwritten by the next load, so changing it in place leaves
  // no trace on later glyphs.
  FT_Outline& outline = face->glyph->outline;
  const float weight = added_weights_[request.glyph.face] + (request.bold ? kBoldWeight : 0);
  // Sizes are in 1/64 pixel. At an em of 2048, which is 32 pixels, the bold weight of 0.03 adds
  // 61, or nearly one pixel.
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
  // The cast holds because the glyph has just been replaced by a bitmap glyph.
  const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  const FT_Bitmap& bitmap = drawn->bitmap;
  GlyphCoverage coverage{.size = glm::ivec2(bitmap.width, bitmap.rows),
                         .top_left = {drawn->left, drawn->top}};
  for (int row = 0; row < coverage.size.y; ++row) {
    // Rows in FreeType's buffer are pitch bytes apart, which may be more than the width, so they
    // are copied one at a time.
    const auto* first = bitmap.buffer + row * bitmap.pitch;
    coverage.pixels.insert(coverage.pixels.end(), first, first + coverage.size.x);
  }
  return coverage;
}

}  // namespace lantern

// Draws single glyphs with FreeType. One thread at a time may use it.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <vector>

#include "engine/fonts.h"
#include "platform/font_files.h"
#include "platform/owned.h"

namespace lantern {

struct GlyphCoverage {
  glm::ivec2 size{0};
  // From the glyph's origin, y up.
  glm::ivec2 top_left{0};
  // A byte to a pixel, row by row from the top.
  std::vector<std::uint8_t> pixels;
};

class GlyphRasteriser {
 public:
  GlyphCoverage Rasterise(const GlyphRequest& request);

 private:
  FT_Face Open(int face);

  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::array<Owned<FT_FaceRec, FT_Done_Face>, kFaceCount> faces_;
  std::array<float, kFaceCount> added_weights_{};
};

}  // namespace lantern

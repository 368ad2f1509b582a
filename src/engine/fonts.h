// What text needs from the machine: letters chosen and spaced, the places where a line may break,
// and pictures of the letters. Only the pictures depend on the size at which a text is drawn.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "engine/text.h"

namespace lantern {

struct Glyph {
  int face = 0;
  std::uint32_t index = 0;

  auto operator<=>(const Glyph&) const = default;
};

struct ShapedGlyph {
  Glyph glyph;
  // The first of the characters that it stands for.
  std::size_t character = 0;
  // In ems.
  float advance = 0;
  Vec2 offset{0};
};

// Lengths are in 64ths of a pixel.
struct GlyphRequest {
  static constexpr float kPixel = 64;

  Glyph glyph;
  int em = 0;
  // Above 0 for the glyph grown by an outline of this width.
  int outline = 0;
  // How far to the right of a pixel's edge its origin lies.
  int shift = 0;
  bool bold = false;
  bool italic = false;

  auto operator<=>(const GlyphRequest&) const = default;
};

// White, to be tinted.
struct GlyphPicture {
  // Null for a glyph that leaves no mark.
  const Texture* texture = nullptr;
  Rect uv;
  // In pixels from the glyph's origin, y up.
  Rect area;
};

class Fonts {
 public:
  virtual ~Fonts() = default;
  // Characters that the typeface lacks are taken from other fonts.
  virtual std::vector<ShapedGlyph> Shape(std::u32string_view text, Typeface typeface,
                                         CjkForms forms) = 0;
  // For each character, whether a line may end after it.
  virtual std::vector<bool> LineBreaks(std::u32string_view text) = 0;
  // Good until the next Tidy.
  virtual GlyphPicture Picture(const GlyphRequest& request) = 0;
  // Between frames: lets go of the pictures when there are too many.
  virtual void Tidy() = 0;
};

}  // namespace lantern

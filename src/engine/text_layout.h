// Turns rich text into lines that fit a rectangle. Nothing here knows about pixels, so a text
// wraps in the same places in every window, and without one.
#pragma once

#include <vector>

#include "engine/fonts.h"
#include "engine/rich_text.h"

namespace lantern {

// A text as one endless line, measured in ems.
struct ShapedText {
  // A glyph, or a picture.
  struct Piece : ShapedGlyph {
    const Sprite* sprite = nullptr;
    float scale = 1;
    bool blank = false;
    bool may_end_line = false;
    bool ends_line = false;
  };

  RichText rich;
  std::vector<Piece> pieces;
};

// In canvas units.
struct TextLayout {
  struct Placed {
    // Among the ShapedText's pieces. Blanks are left out.
    std::size_t piece;
    // The left end of its stretch of the baseline.
    Vec2 origin;
  };

  std::vector<Placed> placed;
  // After shrinking.
  float em = 0;
  Rect bounds;
  bool overflows = false;
};

// The middle of a capital letter, in ems above the baseline: what is centred in a line.
inline constexpr float kLetterMiddle = 0.36f;
// The height of a picture in a line, in ems.
inline constexpr float kPictureHeight = 1.2f;

ShapedText ShapeText(std::string_view markup, const TextLook& look, Fonts& fonts);
// At full size, and wrapped when `max_width` is above 0.
Vec2 MeasureText(const ShapedText& text, const TextLook& look, float max_width);
TextLayout FitText(const ShapedText& text, const TextLook& look, const Rect& rect);

}  // namespace lantern

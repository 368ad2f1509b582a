/*
 * Shapes markup into pieces measured in ems, breaks them into lines and places those in a
 * rectangle. ShapeText does the part that needs fonts and comes first; MeasureText and FitText
 * both run BreakLines on its result. As widths are in ems, shrinking needs no new shaping: FitText
 * divides the rectangle by a smaller em and breaks the lines again.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/resources.h"

namespace lantern {
namespace {

// In ems. The leading lies between lines only.
constexpr float kLineHeight = 1.1f;
constexpr float kLeading = 0.14f;
constexpr float kBoldWidening = 0.03f;
// Lets a text fit the very size that was measured for it.
constexpr float kSlack = 0.002f;

constexpr float kShrinkStep = 0.04f;
constexpr float kSmallestShrink = 0.05f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// Numbers count from 0 in the list, which is read once, on the first call. What matches no number
// is looked up as a name.
const Sprite* InlineSprite(const std::string& name_or_number) {
  static const auto kNumbered = [] {
    std::vector<std::string> names;
    std::istringstream list(Resources::Read("Text/inline_sprites.txt"));
    for (std::string name; list >> name;) names.push_back(name);
    return names;
  }();
  for (std::size_t number = 0; number < kNumbered.size(); ++number) {
    if (name_or_number == std::to_string(number)) return Sprite::Find(kNumbered[number]);
  }
  return Sprite::Find(name_or_number);
}

bool IsBlank(char32_t character) {
  return character <= U' ' || character == U'\u3000' || character == U'\u200B';
}

struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
  // Without the blanks at its end.
  float width = 0;
  float scale = 1;
};

// `first` must be a piece that exists. At least one piece is taken, so BreakLines moves on. With
// advances of 1 and a limit of 3, "ab cd" passes the limit at c and falls back to the break after
// the blank: width 2, and c starts the next line.
Line TakeLine(const std::vector<ShapedText::Piece>& pieces, std::size_t first, float max_width) {
  Line line{.first = first, .end = first, .scale = pieces[first].scale};
  Line up_to_last_break = line;
  float pen = 0;
  while (line.end < pieces.size()) {
    const auto& piece = pieces[line.end++];
    pen += piece.advance;
    line.scale = std::max(line.scale, piece.scale);
    // Blanks move the pen but widen the line only once a letter follows, so they may hang over the
    // edge.
    if (!piece.blank) line.width = pen;
    // A word that is too long for any line is left whole.
    if (line.width > max_width + kSlack && up_to_last_break.width > 0) return up_to_last_break;
    if (piece.ends_line) break;
    if (piece.may_end_line) up_to_last_break = line;
  }
  return line;
}

// In ems.
struct Block {
  std::vector<Line> lines;
  Vec2 size{0};
};

// Lines stay an em apart, however tight they are asked to be: Chinese and Japanese fill the em.
float Leading(const TextLook& look) {
  return std::max(kLeading + look.extra_line_spacing, 1 - kLineHeight);
}

Block BreakLines(const ShapedText& text, const TextLook& look, float max_width) {
  Block block;
  for (std::size_t next = 0; next < text.pieces.size(); next = block.lines.back().end) {
    if (next > 0) block.size.y += Leading(look);
    const Line& line = block.lines.emplace_back(TakeLine(text.pieces, next, max_width));
    block.size = {std::max(block.size.x, line.width), block.size.y + kLineHeight * line.scale};
  }
  return block;
}

float LimitOf(float length) { return length > 0 ? length : kNoLimit; }

// How much of the spare room lies before the text.
float Share(Align align) {
  return align == Align::kStart ? 0 : (align == Align::kCentre ? 0.5f : 1);
}

}  // namespace

ShapedText ShapeText(std::string_view markup, const TextLook& look, Fonts& fonts) {
  ShapedText text{.rich = ParseRichText(markup)};
  const std::u32string& characters = text.rich.characters;
  const std::vector<bool> breaks = fonts.LineBreaks(characters);
  // Pictures and control characters only keep a place among the glyphs.
  std::u32string letters = characters;
  std::ranges::replace_if(
      letters, [](char32_t each) { return each < U' ' || each == RichText::kPicture; }, U' ');

  const auto glyphs = fonts.Shape(letters, look.typeface, look.cjk_forms);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    ShapedText::Piece piece{glyphs[i]};
    const char32_t character = characters[piece.character];
    const CharacterStyle& style = text.rich.styles[piece.character];
    // Glyphs that share a character have the same index, and one glyph may stand for several
    // characters. Only the last glyph of a group finds `next` above its own index, so spacing and
    // breaks count once; a ligature of characters 4 and 5 takes breaks[5].
    const std::size_t next = i + 1 < glyphs.size() ? glyphs[i + 1].character : characters.size();
    piece.blank = IsBlank(character);
    if (character == RichText::kPicture) {
      piece.sprite = InlineSprite(style.sprite);
      piece.blank = !piece.sprite;
      piece.advance =
          piece.sprite ? kPictureHeight * piece.sprite->size.x / piece.sprite->size.y : 0;
    }
    if (next > piece.character) {
      piece.advance += look.extra_character_spacing + (style.bold ? kBoldWidening : 0);
      piece.may_end_line = breaks[next - 1];
      piece.ends_line = character == U'\n';
    }
    piece.scale = style.scale;
    piece.advance *= style.scale;
    piece.offset *= style.scale;
    text.pieces.push_back(piece);
  }
  return text;
}

Vec2 MeasureText(const ShapedText& text, const TextLook& look, float max_width) {
  return BreakLines(text, look, LimitOf(max_width) / look.size).size * look.size;
}

TextLayout FitText(const ShapedText& text, const TextLook& look, const Rect& rect) {
  TextLayout layout;
  if (!(look.size > 0)) return layout;
  // At least 0.05, so the em that divides the rectangle stays above zero, and at most 1, so the
  // text does not grow.
  const float smallest = std::clamp(look.shrink_to, kSmallestShrink, 1.f);
  Block block;
  for (int step = 0;; ++step) {
    // For size 44 and shrink_to 0.6 in a height of 30, one line needs 1.1 ems: step 9 gives em
    // 28.16 and room 1.07, step 10 gives em 26.4 and room 1.14, which fits.
    const float shrink = std::max(smallest, 1 - kShrinkStep * static_cast<float>(step));
    layout.em = look.size * shrink;
    const Vec2 room = Vec2(LimitOf(rect.width), LimitOf(rect.height)) / layout.em;
    block = BreakLines(text, look, look.wrap ? room.x : kNoLimit);
    layout.overflows = block.size.x > room.x + kSlack || block.size.y > room.y + kSlack;
    if (!layout.overflows || !(shrink > smallest)) break;
  }

  const Vec2 size = block.size * layout.em;
  // Where a side is 0 the spare room is negative, so a centred text reaches equally far to both
  // sides of that edge.
  const Vec2 corner =
      rect.min() + (rect.size() - size) * Vec2(Share(look.horizontal), 1 - Share(look.vertical));
  layout.bounds = {corner.x, corner.y, size.x, size.y};
  float top = layout.bounds.max().y;
  for (const Line& line : block.lines) {
    // At scale 1 the baseline lies 0.55 + 0.36 = 0.91 em below the top, which puts the middle of
    // the capitals halfway down the 1.1 em line.
    Vec2 pen(corner.x + (size.x - line.width * layout.em) * Share(look.horizontal),
             top - (kLineHeight / 2 + kLetterMiddle) * line.scale * layout.em);
    for (std::size_t i = line.first; i < line.end; ++i) {
      if (!text.pieces[i].blank) layout.placed.push_back({i, pen});
      pen.x += text.pieces[i].advance * layout.em;
    }
    top -= (kLineHeight * line.scale + Leading(look)) * layout.em;
  }
  return layout;
}

}  // namespace lantern

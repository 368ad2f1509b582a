/*
 * Keeps a label's shaped and fitted text and draws it in layers. Shaping depends on the text and
 * the look, fitting also on the rectangle, so Shaped and FittedTo cache the two steps apart. Draw
 * fits the text, then has a Pen walk the placed pieces for shadow, outline and faces in turn,
 * later layers covering earlier ones. The Pen turns to pixels only to choose glyph pictures and
 * lay them on the grid.
 */
#include "engine/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/text_layout.h"

namespace lantern {
namespace {

constexpr float kSmallestEmPixels = 5;
constexpr float kLargestEmPixels = 300;
// Small letters come in a few versions, a fraction of a pixel apart, so that they keep their
// spacing without being smeared over two pixels.
constexpr float kSmallEmPixels = 32;
constexpr float kShiftsPerPixel = 3;
constexpr float kShadowAlpha = 0.55f;

Fonts& TheFonts() { return *CurrentPlatform().fonts; }

int InSixtyFourths(float pixels) {
  return static_cast<int>(std::lround(pixels * GlyphRequest::kPixel));
}

// Draws the glyphs of one label. At rest they get pictures of exactly their size, laid on the
// window's pixels. A label that grows, shrinks or turns stretches the pictures of its resting size,
// doubled or halved as need be, so that an animation asks for no new ones.
class Pen {
 public:
  Pen(Painter& painter, const Text& label, const ShapedText& text, const TextLayout& layout)
      : painter_(painter), label_(label), text_(text), layout_(layout) {
    const Placement& placement = painter.placement();
    const float resting = Screen::Scale();
    const Vec2 origin = placement.ToWindow({0, 0});
    const Vec2 across = (placement.ToWindow({100, 0}) - origin) / 100.f;
    const Vec2 upwards = (placement.ToWindow({0, 100}) - origin) / 100.f;
    // Window y grows downwards, so an unturned label at its resting scale has `upwards` at (0,
    // -resting). Only then do the pictures' pixels match the window's.
    at_rest_ = !label.warp && glm::distance(across, Vec2(resting, 0)) < 1e-4f &&
               glm::distance(upwards, Vec2(0, -resting)) < 1e-4f;
    // Rounds the growth to a power of two, leaving pictures stretched by at most 1.3 before any
    // clamping: growth 1.2 keeps the resting size, growth 2 gives log2(1.54) = 0.62 and so doubles
    // it. A scale of zero ends as exp2 of minus infinity, which is 0 and fails has_size.
    const float doublings = std::ceil(std::log2(placement.PixelsPerUnit() / resting / 1.3f));
    pixels_per_unit_ = resting * std::exp2(doublings);
  }

  bool has_size() const { return std::isnormal(pixels_per_unit_); }

  // Every glyph in one colour, grown by `outline` and lowered by `drop`, both in ems.
  void DrawSilhouettes(Color color, float outline, float drop) {
    ForEachVisible([&](Painter& painter, const ShapedText::Piece& piece, Vec2 origin) {
      if (!piece.sprite)
        DrawGlyph(painter, piece, origin - Vec2(0, drop * layout_.em), outline, color);
    });
  }

  void DrawFaces() {
    ForEachVisible([&](Painter& painter, const ShapedText::Piece& piece, Vec2 origin) {
      if (piece.sprite) return DrawPicture(painter, piece, origin);
      const auto& own = text_.rich.styles[piece.character].color;
      DrawGlyph(painter, piece, origin, 0,
                own ? own->WithAlpha(own->a * label_.color.a) : label_.color);
    });
  }

 private:
  template <typename Draw>
  void ForEachVisible(const Draw& draw) {
    // Pieces are placed in index order, and the first hidden one ends the walk. The limit counts
    // characters, blanks included: 3 shows characters 0 to 2.
    for (const auto& [index, origin] : layout_.placed) {
      const ShapedText::Piece& piece = text_.pieces[index];
      if (label_.visible_characters >= 0 &&
          std::cmp_greater_equal(piece.character, label_.visible_characters))
        return;
      if (!label_.warp) {
        draw(painter_, piece, origin);
        continue;
      }
      // The bend turns about the middle of the glyph's baseline, so the painter moves there and
      // the glyph starts half its advance to the left.
      const Vec2 half(piece.advance * layout_.em / 2, 0);
      const Text::Bend bend = label_.warp(origin.x + half.x);
      Painter bent = painter_.Moved(origin + half + bend.offset, bend.degrees);
      draw(bent, piece, -half);
    }
  }

  void DrawPicture(Painter& painter, const ShapedText::Piece& piece, Vec2 origin) const {
    const float height = kPictureHeight * piece.scale * layout_.em;
    const float middle = origin.y + kLetterMiddle * piece.scale * layout_.em;
    painter.Draw(*piece.sprite,
                 {origin.x, middle - height / 2,
                  height * piece.sprite->size.x / piece.sprite->size.y, height},
                 kWhite.WithAlpha(label_.color.a));
  }

  void DrawGlyph(Painter& painter, const ShapedText::Piece& piece, Vec2 origin, float outline,
                 Color color) const {
    const CharacterStyle& style = text_.rich.styles[piece.character];
    const float em = layout_.em * piece.scale;
    const float em_pixels = std::clamp(em * pixels_per_unit_, kSmallestEmPixels, kLargestEmPixels);
    // Canvas units to one pixel of the picture. It makes up for the clamping: an em of 44 units at
    // 10 pixels a unit asks for 300 pixels, not 440, and each then covers 0.147 units.
    const float pixel = em / em_pixels;
    GlyphRequest request{.glyph = piece.glyph,
                         .em = InSixtyFourths(em_pixels),
                         .outline = InSixtyFourths(outline * em_pixels),
                         .bold = style.bold,
                         .italic = style.italic};

    // ShapeText has already scaled the offset, so this takes the label's em and not the piece's.
    origin += piece.offset * layout_.em;
    if (at_rest_) {
      const Vec2 exact = painter.placement().ToWindow(origin);
      const float shifts = em_pixels < kSmallEmPixels ? kShiftsPerPixel : 1;
      // At x = 10.4 a small letter rounds to 10 1/3: it asks for the picture shifted by a third of
      // a pixel and is laid at pixel 10. Larger ones round to whole pixels, as y does for both.
      const float x = std::round(exact.x * shifts) / shifts;
      request.shift = InSixtyFourths(x - std::floor(x));
      origin += Vec2(std::floor(x) - exact.x, exact.y - std::round(exact.y)) / pixels_per_unit_;
    }

    const GlyphPicture picture = TheFonts().Picture(request);
    if (!picture.texture) return;
    painter.Draw(
        *picture.texture,
        Rect::Between(origin + picture.area.min() * pixel, origin + picture.area.max() * pixel),
        picture.uv, color);
  }

  Painter& painter_;
  const Text& label_;
  const ShapedText& text_;
  const TextLayout& layout_;
  float pixels_per_unit_;
  bool at_rest_;
};

}  // namespace

// The inputs of the last shaping and fitting beside their results. An absent `text` or `rect`
// equals no value, so the first call does the work even for an empty text.
struct Text::Cache {
  std::optional<std::string> text;
  TextLook look;
  ShapedText shaped;
  std::optional<Rect> rect;
  TextLayout layout;
};

Text::Text(std::string text, const TextLook& look)
    : text(std::move(text)), look(look), cache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

Text::Cache& Text::Shaped() const {
  // The new Cache has no `rect`, so a fresh shaping also forces a fresh fit.
  if (cache_->text != text || cache_->look != look) {
    *cache_ = {.text = text, .look = look, .shaped = ShapeText(text, look, TheFonts())};
  }
  return *cache_;
}

Text::Cache& Text::FittedTo(const Rect& rect) const {
  Cache& cache = Shaped();
  if (std::exchange(cache.rect, rect) != rect) cache.layout = FitText(cache.shaped, look, rect);
  return cache;
}

std::string Text::PlainText() const { return Shaped().shaped.rich.Plain(); }

int Text::CharacterCount() const {
  return static_cast<int>(Shaped().shaped.rich.characters.size());
}

Vec2 Text::PreferredSize(float max_width) const {
  return MeasureText(Shaped().shaped, look, max_width);
}

Rect Text::InkBounds() const { return FittedTo(object().LocalRect()).layout.bounds; }

bool Text::Overflows() const { return FittedTo(object().LocalRect()).layout.overflows; }

void Text::Draw(Painter& painter) const {
  if (text.empty() || color.a <= 0) return;
  const Cache& cache = FittedTo(painter.placement().rect);
  Pen pen(painter, *this, cache.shaped, cache.layout);
  if (!pen.has_size()) return;

  // What lies under a fading letter would show through it, so it fades sooner.
  const float under = look.outline_color.a * color.a * color.a;
  // At half alpha with an opaque outline colour, `under` is 0.25 and the shadow gets 0.25 * 0.55,
  // about 0.14. It is grown by the outline too, so it matches the outlined letter.
  if (look.shadow > 0)
    pen.DrawSilhouettes(look.outline_color.WithAlpha(under * kShadowAlpha), look.outline,
                        look.shadow);
  if (look.outline > 0) pen.DrawSilhouettes(look.outline_color.WithAlpha(under), look.outline, 0);
  pen.DrawFaces();
}

}  // namespace lantern

// A label: rich text, shaped, wrapped and fitted into its object's rectangle.
//
// Markup: <b>, <i>, <color=#rrggbb>, <size=120%>, <br>, and <sprite name="icons/coin"> for a
// picture in the line, or <sprite=4> for one of those that Text/inline_sprites.txt lists. Anything
// else in angle brackets is shown as it stands. A side of the rectangle that is 0 sets no limit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphic.h"

namespace lantern {

enum class Typeface { kBody, kHeading };

// Which forms the characters shared by Chinese, Japanese and Korean take.
enum class CjkForms { kJapanese, kKorean, kSimplified, kTraditional };

enum class Align { kStart, kCentre, kEnd };

struct TextLook {
  Typeface typeface = Typeface::kBody;
  // The height of an em, in canvas units.
  float size = 44;
  // A text that does not fit shrinks, but no further than to this fraction of `size`.
  float shrink_to = 0.6f;
  bool wrap = true;
  Align horizontal = Align::kCentre;
  // kStart is the top.
  Align vertical = Align::kCentre;
  // As fractions of `size`.
  float outline = 0;
  float shadow = 0;
  float extra_line_spacing = 0;
  float extra_character_spacing = 0;
  Color outline_color = kBlack;
  CjkForms cjk_forms = CjkForms::kSimplified;

  bool operator==(const TextLook&) const = default;
};

class Text : public Graphic {
 public:
  // How one character is moved and turned about the middle of its baseline.
  struct Bend {
    Vec2 offset{0};
    float degrees = 0;
  };

  explicit Text(std::string text = "", const TextLook& look = {});
  ~Text() override;

  // The text without its markup.
  std::string PlainText() const;
  // Characters and inline pictures, markup not counted.
  int CharacterCount() const;
  // The room that the text takes at full size, wrapped at `max_width` when that is above 0.
  Vec2 PreferredSize(float max_width = 0) const;
  // The part of the object's own space that the text covers.
  Rect InkBounds() const;
  // Too large for the rectangle even at its smallest.
  bool Overflows() const;
  void Draw(Painter& painter) const override;

  std::string text;
  TextLook look;
  // Shows only the first so many characters; all of them when negative.
  int visible_characters = -1;
  // Given a character's middle x in the object's own space.
  std::function<Bend(float x)> warp;

 private:
  // The layout is worked out when first needed, and again when its inputs have changed.
  struct Cache;
  Cache& Shaped() const;
  Cache& FittedTo(const Rect& rect) const;

  std::unique_ptr<Cache> cache_;
};

}  // namespace lantern

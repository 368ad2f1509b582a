// Reads the markup that text.h describes. Any bytes at all are a valid input: what is not UTF-8
// becomes the replacement character, and what is not a known tag stands for itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace lantern {

struct CharacterStyle {
  bool bold = false;
  bool italic = false;
  // In place of the label's own.
  std::optional<Color> color;
  float scale = 1;
  // For a picture: the name or number of its sprite.
  std::string sprite;

  bool operator==(const CharacterStyle&) const = default;
};

struct RichText {
  // Stands in `characters` for each picture.
  static constexpr char32_t kPicture = U'\uFFFC';

  // As UTF-8, without the pictures.
  std::string Plain() const;

  std::u32string characters;
  // One to a character.
  std::vector<CharacterStyle> styles;
};

RichText ParseRichText(std::string_view markup);

}  // namespace lantern

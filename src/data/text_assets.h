// The fonts and text styles that the table language chooses among, found by their resource paths:
// "Fonts/Japanese", "Fonts/Styles_English/TextGoldHeader".
#pragma once

#include <string_view>

#include "engine/text.h"

namespace lantern {

// The text renderer finds a face for every script by itself. What a font has to say is how the
// characters that Chinese, Japanese and Korean share are drawn.
struct FontAsset {
  void ApplyTo(Text& label) const;

  std::string_view path;
  CjkForms cjk_forms = CjkForms::kSimplified;
};

struct TextMaterial {
  // Leaves the label's size, alignment and opacity alone.
  void ApplyTo(Text& label) const;

  std::string_view name;
  Typeface typeface = Typeface::kBody;
  Color color;
  Color outline_color;
  float outline = 0;
  float shadow = 0;
};

// Both give null for an unknown path.
const FontAsset* LoadFontAsset(std::string_view path);
const TextMaterial* LoadTextMaterial(std::string_view path);

}  // namespace lantern

/*
 * Looks up fonts and text styles by asset path and applies them to labels. Both come from tables
 * in the code: fonts from a short array, styles from a map that combines each language folder with
 * each base style. A loader returns a pointer to a shared entry, or null for an unknown path, and
 * the caller then applies the entry to a label. A font sets just the label's character forms,
 * while a style sets its colours, typeface, outline and shadow.
 */
#include "data/text_assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>

namespace lantern {
namespace {

using enum Typeface;

constexpr FontAsset kFonts[] = {
    {"Fonts/English SDF"},
    {"Fonts/Russian SDF"},
    {"Fonts/Chinese Simplified SDF", CjkForms::kSimplified},
    {"Fonts/Chinese Traditional SDF", CjkForms::kTraditional},
    {"Fonts/Japanese", CjkForms::kJapanese},
    {"Fonts/Korean", CjkForms::kKorean},
};

// The colours are shared between styles: kPlum is the text colour of TextBlack and also part of
// TextGoldHeader, so a change to it shows in both.
constexpr Color kPlum = Color::Hex(0x2b1b3d);
constexpr Color kGold = Color::Hex(0xffc94d);
constexpr Color kParchment = Color::Hex(0xfbeed2);
constexpr Color kBrown = Color::Hex(0x5a3420);
constexpr Color kCopper = Color::Hex(0xa85a28);
constexpr Color kDarkLeaf = Color::Hex(0x23612c);
constexpr Color kDarkBerry = Color::Hex(0x8c1f35);
constexpr Color kFaded = Color::Hex(0xbfae94);

constexpr TextMaterial kStyles[] = {
    {"TextWhiteGreenOutlineNormal", kBody, kWhite, kDarkLeaf, 0.1f, 0.05f},
    {"TextGoldHeader", kHeading, kGold, kPlum, 0.12f, 0.07f},
    {"TextMainHeader", kHeading, kParchment, kPlum, 0.12f, 0.07f},
    {"TextRedOutline", kBody, kWhite, kDarkBerry, 0.1f, 0.05f},
    {"TextBrownOutline", kBody, kParchment, kBrown, 0.1f, 0.05f},
    {"TextBrown", kBody, kBrown},
    {"TextWhiteOutline", kBody, kWhite, kPlum, 0.1f, 0.05f},
    {"TextLoading", kHeading, kParchment, kPlum, 0.1f},
    {"TextWhite", kBody, kWhite},
    {"TextBrownLight", kBody, kCopper},
    {"TextCurrency", kBody, kGold, kPlum, 0.1f, 0.05f},
    {"TextCurrencyWhiteGreen", kBody, kWhite, kDarkLeaf, 0.1f},
    {"TextNumberBrown", kBody, kBrown},
    {"TextBrownOutlineUnselected", kBody, kFaded, kBrown, 0.1f},
    {"TextEquipStats", kBody, kParchment, kPlum, 0.08f},
    {"TextBlack", kBody, kPlum},
    {"TextYellow", kBody, kGold, kPlum, 0.08f},
    {"TextTavern", kHeading, kParchment, kBrown, 0.1f, 0.05f},
};

struct StyleFolder {
  std::string_view name;
  // Multiplies the outline of every style in the folder; 1 keeps it as listed.
  float outline_weight;
};

// A full outline would close the gaps between the strokes of dense characters.
constexpr StyleFolder kFolders[] = {
    {"English", 1},     {"Russian", 1},   {"ChineseSimplified", 0.8f}, {"ChineseTraditional", 0.8f},
    {"Japanese", 0.8f}, {"Korean", 0.9f},
};

using Materials = std::map<std::string, TextMaterial, std::less<>>;

Materials AllMaterials() {
  Materials materials;
  for (const StyleFolder& folder : kFolders) {
    // Taken by value, because the outline is scaled per folder and kStyles has to stay unscaled
    // for the next one.
    for (TextMaterial material : kStyles) {
      // TextGoldHeader's 0.12 becomes 0.096 in the Japanese folder and stays 0.12 in the English
      // one. The shadow is not scaled.
      material.outline *= folder.outline_weight;
      // Gives keys such as "Fonts/Styles_Korean/TextBrown". The material's own name stays without
      // the folder, so the full path exists in the key alone.
      materials.emplace(fmt::format("Fonts/Styles_{}/{}", folder.name, material.name), material);
    }
  }
  return materials;
}

}  // namespace

void FontAsset::ApplyTo(Text& label) const { label.look.cjk_forms = cjk_forms; }

void TextMaterial::ApplyTo(Text& label) const {
  // Keeps the label's own alpha, so changing the style of a half-faded label does not make it jump
  // to full opacity.
  label.color = color.WithAlpha(label.color.a);
  label.look.typeface = typeface;
  label.look.outline_color = outline_color;
  // Written even when the style has no outline of its own, so nothing of the previous style
  // remains.
  label.look.outline = outline;
  label.look.shadow = shadow;
}

const FontAsset* LoadFontAsset(std::string_view path) {
  const FontAsset* font = std::ranges::find(kFonts, path, &FontAsset::path);
  return font == std::end(kFonts) ? nullptr : font;
}

const TextMaterial* LoadTextMaterial(std::string_view path) {
  // Built on the first call and constant from then on, so the pointers handed out stay valid until
  // the program ends.
  static const Materials kMaterials = AllMaterials();
  // The map's transparent comparison lets the view be looked up without building a string.
  const auto material = kMaterials.find(path);
  return material == kMaterials.end() ? nullptr : &material->second;
}

}  // namespace lantern

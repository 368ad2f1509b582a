// The current table language, and the font, styles and spacing that go with it.
#include <fmt/core.h>

#include <algorithm>

#include "core/utils.h"
#include "data/text_assets.h"
#include "data/translation.h"
#include "engine/run_state.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

using TextStyle = DTranslation::TextStyle;
using enum SystemLanguage;

// What one table language needs for display. The device language is used both ways: LanguageName
// reads it by index, and FromSystemLanguage searches for it and takes the index as the answer.
struct LanguageTraits {
  SystemLanguage device_language;
  std::string_view font;
  std::string_view style_folder;
  float line_spacing;
  float character_spacing;
  int hero_bubble_width;
  int enemy_bubble_width;
};

// In the order of TableLanguage.
constexpr LanguageTraits kLanguages[kTableLanguageCount] = {
    {English, "Fonts/English SDF", "English", -32, -2, 460, 450},
    {Spanish, "Fonts/English SDF", "English", -32, -2, 460, 450},
    {ChineseSimplified, "Fonts/Chinese Simplified SDF", "ChineseSimplified", -65, 0, 220, 250},
    {ChineseTraditional, "Fonts/Chinese Traditional SDF", "ChineseTraditional", -65, 0, 220, 250},
    {Japanese, "Fonts/Japanese", "Japanese", -55, 0, 460, 450},
    {Korean, "Fonts/Korean", "Korean", -39, 0, 460, 450},
    {French, "Fonts/English SDF", "English", -39, 0, 460, 520},
    {German, "Fonts/English SDF", "English", -32, -2, 460, 520},
    {Italian, "Fonts/English SDF", "English", -32, -2, 460, 450},
    {Portuguese, "Fonts/English SDF", "English", -32, -2, 460, 450},
    {Russian, "Fonts/Russian SDF", "Russian", -30, -1, 460, 520},
    {Arabic, "Fonts/English SDF", "English", -39, 0, 460, 450},
};
// Stands in for a value outside the table. It differs from the English row only in spacing: -39
// and 0 in place of -32 and -2.
constexpr LanguageTraits kOtherLanguage = {English, "Fonts/English SDF", "English", -39, 0, 460,
                                           450};

// Where a style's material lies. Without english_file it is the file called name in the language's
// own folder; with it, that file in the English folder, whose name may differ: TextCurrencyWhite
// loads TextWhite.
struct StyleFile {
  std::string_view name;
  std::string_view english_file = {};  // Numbers look the same in every language.
};

// In the order of TextStyle.
constexpr StyleFile kStyleFiles[] = {
    {"Default"},
    {"TextWhiteGreenOutlineNormal"},
    {"TextGoldHeader"},
    {"TextMainHeader"},
    {"TextRedOutline"},
    {"TextBrownOutline"},
    {"TextBrown"},
    {"TextWhiteOutline"},
    {"TextLoading"},
    {"TextWhite"},
    {"TextBrownLight"},
    {"TextCurrency", "TextCurrency"},
    {"TextCurrencyWhite", "TextWhite"},
    {"TextCurrencyWhiteGreen", "TextCurrencyWhiteGreen"},
    {"TextNumberBrown", "TextNumberBrown"},
    {"TextBrownOutlineUnselected"},
    {"TextEquipStats", "TextEquipStats"},
    {"TextRedOutlineNumber", "TextRedOutline"},
    {"TextBlack"},
    {"TextYellow"},
    {"TextTavern"},
};

// The language together with the assets loaded for it. A null font marks that nothing has been
// loaded yet.
struct CurrentLanguage {
  TableLanguage language = TableLanguage::en;
  const FontAsset* font = nullptr;
  std::map<TextStyle, const TextMaterial*> materials;
};

const LanguageTraits& TraitsOf(TableLanguage language) {
  const int index = static_cast<int>(language);
  return index >= 0 && index < kTableLanguageCount ? kLanguages[index] : kOtherLanguage;
}

// Japanese and "TextBrown" give "Fonts/Styles_Japanese/TextBrown".
std::string StylePath(TableLanguage language, std::string_view file) {
  return fmt::format("Fonts/Styles_{}/{}", TraitsOf(language).style_folder, file);
}

}  // namespace

// Writing through this reference changes the texts and spacing at once but leaves the loaded font
// and materials as they were; SetLanguage changes them together.
TableLanguage& DTranslation::language() { return RunState<CurrentLanguage>().language; }

void DTranslation::SetLanguage(bool /*overrideLanguage*/, eLanguage /*languageTo*/) {
  const auto stored = static_cast<eLanguage>(Inventory::Language());
  CurrentLanguage& current = RunState<CurrentLanguage>();
  // This comes before the loading below, which takes its paths from the current language. A stored
  // value without texts falls back to English.
  current.language = HasTexts(stored) ? stored : eLanguage::en;
  current.font = LoadFontAsset(TraitsOf(current.language).font);
  // Starts at 1, so Default gets no entry in the map. The other entries are overwritten on each
  // call, and none is left over from the previous language.
  for (int style = 1; style < std::ssize(kStyleFiles); ++style) {
    const StyleFile& file = kStyleFiles[style];
    current.materials[static_cast<TextStyle>(style)] =
        LoadTextMaterial(file.english_file.empty() ? StylePath(current.language, file.name)
                                                   : StylePath(eLanguage::en, file.english_file));
  }
}

const FontAsset* DTranslation::normalFont() {
  // The first request for the font may therefore change the current language too, from the initial
  // English to the stored one. If the font is not found, each later call loads again.
  if (!RunState<CurrentLanguage>().font) SetLanguage();
  return RunState<CurrentLanguage>().font;
}

const std::map<TextStyle, const TextMaterial*>& DTranslation::textMaterials() {
  return RunState<CurrentLanguage>().materials;
}

// Loads from the folder of the given language and leaves the current language and its materials
// alone. It goes by the style's name; english_file plays no part here.
const TextMaterial* DTranslation::getStyle(eLanguage a_language, TextStyle style) {
  const std::string path = StylePath(a_language, kStyleFiles[static_cast<int>(style)].name);
  Utils::Log("Loading Material " + path);
  return LoadTextMaterial(path);
}

float DTranslation::lineSpacing() { return TraitsOf(language()).line_spacing; }

float DTranslation::characterSpacing() { return TraitsOf(language()).character_spacing; }

int DTranslation::DefaultBubbleWidth(eCharacter who) {
  const LanguageTraits& traits = TraitsOf(language());
  return who == eCharacter::Hero ? traits.hero_bubble_width : traits.enemy_bubble_width;
}

TableLanguage DTranslation::FromSystemLanguage(SystemLanguage device_language) {
  // Plain Chinese has no row of its own, so the search below would not find it.
  if (device_language == Chinese) return eLanguage::zh_CN;
  const LanguageTraits* traits =
      std::ranges::find(kLanguages, device_language, &LanguageTraits::device_language);
  // For a device language without a row the search ends one past the table, and found becomes
  // kTableLanguageCount. The pointer is only subtracted, never read, and HasTexts has to refuse
  // that value for English to be chosen.
  const auto found = static_cast<eLanguage>(traits - kLanguages);
  return HasTexts(found) ? found : eLanguage::en;
}

SystemLanguage DTranslation::LanguageName(eLanguage table_language) {
  return TraitsOf(table_language).device_language;
}

}  // namespace lantern

/*
 * Checks the language tables from four sides: rows read in a chosen language, text styles per
 * language, the mapping from a device locale to a language, and the parsing of a text file. The
 * fixture saves a language number and then has DTranslation load it, so a test switches language
 * in mid-run and asks the same rows again. The last two tests call plain functions and need no
 * world.
 */
#include <gmock/gmock.h>

#include "data/db.h"
#include "data/text_assets.h"
#include "progress/inventory.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Language = DTranslation::eLanguage;
using Style = DTranslation::TextStyle;

class Translation : public testing::Test {
 protected:
  // SetLanguage() takes no argument, so the number has to be saved before the call.
  static void Choose(Language language) {
    Inventory::Language.Set(static_cast<int>(language));
    DTranslation::SetLanguage();
  }

  TestWorld world_;
};

// Arabic and the invalid number -7 are both expected to answer with the English names, font and
// spacing.
TEST_F(Translation, RowsAnswerInTheSavedLanguage) {
  const struct {
    Language saved;
    const char* powerup;
    const char* weapon;
    const char* font;
    float line_spacing;
  } cases[] = {
      {Language::ja, "氷ブースト", "素手", "Fonts/Japanese", -55},
      {Language::es, "Impulso de hielo", "Manos desnudas", "Fonts/English SDF", -32},
      {Language::ru, "Сила льда", "Кулаки", "Fonts/Russian SDF", -30},
      {Language::ar, "Ice Boost", "Bare Hands", "Fonts/English SDF", -32},
      {static_cast<Language>(-7), "Ice Boost", "Bare Hands", "Fonts/English SDF", -32},
  };
  for (const auto& expected : cases) {
    Choose(expected.saved);
    EXPECT_EQ(DB::POWERUPS().ICEDAMMULTIPLY().Name(), expected.powerup);
    EXPECT_EQ(DB::WEAPONS().FISTS().Name(), expected.weapon);
    EXPECT_EQ(DTranslation::normalFont()->path, expected.font);
    EXPECT_EQ(DTranslation::lineSpacing(), expected.line_spacing);
  }
}

TEST_F(Translation, EveryLanguageHasAllItsStylesAndSharesTheEnglishNumbers) {
  // Must come before the first Choose(), since the map is expected to fill only when a language is
  // set.
  EXPECT_TRUE(DTranslation::textMaterials().empty());
  for (int language = 0; language < kTableLanguageCount; ++language) {
    Choose(static_cast<Language>(language));
    const auto& materials = DTranslation::textMaterials();
    EXPECT_EQ(materials.size(), 20U);
    for (const auto& [style, material] : materials) EXPECT_NE(material, nullptr);
    // The header style belongs to the current language, while the number style below is the
    // English red outline whatever the language.
    EXPECT_EQ(materials.at(Style::TextGoldHeader),
              DTranslation::getStyle(DTranslation::language(), Style::TextGoldHeader));
    EXPECT_EQ(materials.at(Style::TextRedOutlineNumber),
              DTranslation::getStyle(Language::en, Style::TextRedOutline));
  }
}

TEST_F(Translation, WritingTouchesOneColumnAndNothingFallsBackToEnglish) {
  DTranslation row({"Hello"});
  Choose(Language::ru);
  // The row was built with its English column alone, so Russian reads as empty rather than as
  // "Hello".
  EXPECT_EQ(row.Text(), "");
  row.SetText("Привет");
  EXPECT_EQ(row.Text(), "Привет");
  EXPECT_EQ(row.Column(Language::en), "Hello");

  row.BindTexts(std::make_shared<TextTable>("NoSuchTable"), "hello");
  EXPECT_EQ(row.Column(Language::fr), "");
}

// The list form splits at commas and trims blanks, while Vars and ListVars keep the spacing: "red
// , {0}, blue" with 7 gives "red , 7, blue". An index past the end, such as 5, yields the whole
// text.
TEST_F(Translation, ATextIsAlsoAListOrAPattern) {
  const DTranslation row({"red , {0}, blue"});
  EXPECT_THAT(row.ToArray(), ElementsAre("red", "{0}", "blue"));
  EXPECT_EQ(row[2], "blue");
  EXPECT_EQ(row[5], row.Text());
  EXPECT_EQ(row.Vars({}), row.Text());
  EXPECT_EQ(row.Vars({7}), "red , 7, blue");
  EXPECT_EQ(row.ListVars({"green"}), "red , green, blue");
}

// A region without a column of its own falls to a related one (pt_BR to pt_PT, zh_HK to zh_TW).
// Dutch, Arabic, "C" and an empty locale end at English.
TEST(TableLanguage, FollowsTheDevice) {
  const std::pair<const char*, Language> cases[] = {
      {"pt_BR", Language::pt_PT}, {"zh", Language::zh_CN}, {"zh_HK.UTF-8", Language::zh_TW},
      {"de_AT", Language::de},    {"nl_NL", Language::en}, {"ar_EG", Language::en},
      {"C", Language::en},        {"", Language::en}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(DTranslation::FromSystemLanguage(LanguageOfLocale(locale)), language) << locale;
  }
}

TEST(TextFile, SurvivesWhatEditorsDoToIt) {
  // The input has a byte order mark, mixed line ends, a blank line, a line without a tab, which is
  // dropped, and a last line without a line end. In that last line the doubled backslash becomes
  // one, so the n after it stays a letter, and the lone backslash at the end is kept.
  EXPECT_THAT(ParseTextLines("\xEF\xBB\xBFone\ttwo\\nlines\r\n\r\nno tab\nempty\t\nslash\t\\\\n\\"),
              ElementsAre(FieldsAre("one", "two\nlines"), FieldsAre("empty", ""),
                          FieldsAre("slash", "\\n\\")));
}

}  // namespace
}  // namespace lantern

// Holds every language file against the English one beside it.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/strings.h"
#include "data/language.h"
#include "data/text_table.h"
#include "engine/resources.h"
#include "engine/rich_text.h"
#include "platform/system_fonts.h"

namespace lantern {
namespace {

using enum TableLanguage;

// A file that can't be read gives no rows instead of an error; SetUp then fails on the empty or
// short list.
std::vector<TextLine> Lines(const std::string& table, TableLanguage language) {
  const std::string path = fmt::format("Text/{}/{}.tsv", table, LanguageCode(language));
  return ParseTextLines(Resources::TryRead(path).value_or(""));
}

// The placeholders and tags, in any order, and any bracket that has lost its partner.
std::multiset<std::string> Markup(const std::string& text) {
  // Whole pairs come first in the pattern, so a bracket is matched alone only when no pair can be
  // made from it: "{0} <b" gives "{0}" and "<". The multiset ignores order but keeps count, so a
  // placeholder used twice in English must be there twice in the translation.
  static const std::regex kMarkup(R"(\{[^{}]*\}|<[^<>]*>|[{}<>])");
  return {std::sregex_token_iterator(text.begin(), text.end(), kMarkup), {}};
}

// The game's title and the language buttons read the same in every language.
bool StaysAsItIs(const TextLine& english) {
  static const std::regex kIds(
      "Bundle_.*|logo_.*|options_button_(english|spanish|french|german|arabic|portuguese|italian)");
  return std::regex_match(english.id, kIds);
}

// Shorter sentences ("Sir Rusty", "Blub blub") may well be the same in two languages.
bool IsSurelyEnglish(std::string_view sentence) {
  // Three words in a row, parted by spaces or commas alone; "Blub blub" has two and doesn't match.
  static const std::regex kThreeWords("[A-Za-z]+[ ,]+[A-Za-z']+[ ,]+[A-Za-z]+");
  return std::regex_search(sentence.begin(), sentence.end(), kThreeWords);
}

bool HasLatinWord(const std::string& text) {
  // A letter and then two small ones: "Max" counts as a word, while "HP" or "VIP" doesn't.
  static const std::regex kWord("[A-Za-z][a-z]{2}");
  return std::regex_search(ParseRichText(text).Plain(), kWord);
}

bool IsWrittenInLatin(TableLanguage language) {
  return !std::set{zh_CN, zh_TW, ja, ko, ru}.contains(language);
}

// Languages without forms of their own, the Latin ones and Russian included, end up with the
// simplified ones.
CjkForms FormsOf(TableLanguage language) {
  if (language == ja) return CjkForms::kJapanese;
  if (language == ko) return CjkForms::kKorean;
  return language == zh_TW ? CjkForms::kTraditional : CjkForms::kSimplified;
}

// Pairs one table with one language. A failed ASSERT in SetUp keeps the test body from running, so
// the bodies may use one row index for both lists. The members are initialised in the order they
// are declared, and language_ must stay above translated_, which reads it.
class Translation : public testing::TestWithParam<std::tuple<std::string, TableLanguage>> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(english_.empty());
    for (std::size_t row = 0; row < english_.size(); ++row) {
      ASSERT_LT(row, translated_.size()) << "nothing from " << english_[row].id << " on";
      ASSERT_EQ(translated_[row].id, english_[row].id) << "line " << row + 1;
    }
    // The loop has already caught a translation that is too short or out of order; what is left to
    // catch is extra rows at its end.
    ASSERT_EQ(translated_.size(), english_.size());
  }

  const TableLanguage language_ = std::get<TableLanguage>(GetParam());
  const std::vector<TextLine> english_ = Lines(std::get<std::string>(GetParam()), en);
  const std::vector<TextLine> translated_ = Lines(std::get<std::string>(GetParam()), language_);
};

TEST_P(Translation, EveryRowHasWordsAndTheSameMarkup) {
  for (std::size_t row = 0; row < english_.size(); ++row) {
    const auto& [id, text] = translated_[row];
    // Works both ways: a row that is blank in English must be blank in the translation too.
    EXPECT_EQ(Trim(text).empty(), Trim(english_[row].text).empty()) << id;
    EXPECT_EQ(Markup(text), Markup(english_[row].text)) << id;
  }
}

TEST_P(Translation, NoEnglishStandsIn) {
  for (std::size_t row = 0; row < english_.size(); ++row) {
    if (StaysAsItIs(english_[row])) continue;
    const auto& [id, text] = translated_[row];
    // Checked sentence by sentence, so that one left untranslated is found inside a row whose rest
    // is translated.
    for (const std::string& sentence : SplitAtAny(english_[row].text, ".!?\n")) {
      if (!IsSurelyEnglish(sentence)) continue;
      EXPECT_EQ(text.find(Trim(sentence)), std::string::npos) << id << ": " << text;
    }
    // Catches the short texts that the sentence check lets pass. In another script, an unchanged
    // row with a Latin word in it is suspect even if it is one word long.
    if (!IsWrittenInLatin(language_) && text == english_[row].text) {
      EXPECT_FALSE(HasLatinWord(text)) << id << ": " << text;
    }
  }
}

TEST_P(Translation, OurFontsHaveEveryCharacter) {
  // Static, so the fonts are made once and serve every table and language.
  static const auto kFonts = MakeSystemFonts();
  constexpr std::uint32_t kMissingGlyph = 0;
  for (const auto& [id, text] : translated_) {
    std::u32string letters = ParseRichText(text).characters;
    // Line breaks and picture marks are not letters to look up in a font. They go before shaping,
    // so that shaped.character still indexes the same string in the message below.
    std::erase(letters, U'\n');
    std::erase(letters, RichText::kPicture);
    for (const Typeface typeface : {Typeface::kBody, Typeface::kHeading}) {
      for (const ShapedGlyph& shaped : kFonts->Shape(letters, typeface, FormsOf(language_))) {
        EXPECT_NE(shaped.glyph.index, kMissingGlyph)
            << fmt::format("{}: U+{:04X}", id, std::uint32_t{letters[shaped.character]});
      }
    }
  }
}

// Six tables in ten languages make sixty instances of each test. English is absent because it is
// what the others are compared with.
INSTANTIATE_TEST_SUITE_P(Text, Translation,
                         testing::Combine(testing::Values("Interface", "Dialogue", "Speakers",
                                                          "Fight", "Weapons", "Cards"),
                                          testing::Values(es, zh_CN, zh_TW, ja, ko, fr, de, it,
                                                          pt_PT, ru)),
                         [](const auto& each) {
                           return fmt::format("{}_{}", std::get<0>(each.param),
                                              LanguageCode(std::get<1>(each.param)));
                         });

}  // namespace
}  // namespace lantern

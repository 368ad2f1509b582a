// The names on the shops' shelves, which a player reads before paying for them.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/db.h"
#include "data/language.h"
#include "data/text_table.h"
#include "engine/resources.h"
#include "engine/rich_text.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using enum TableLanguage;

constexpr TableLanguage kLanguages[] = {en, es, zh_CN, zh_TW, ja, ko, fr, de, it, pt_PT, ru};

// In the Latin and Cyrillic letters of our languages.
bool IsSmallLetter(char32_t letter) {
  return (letter >= U'a' && letter <= U'z') ||
         (letter >= U'ß' && letter <= U'ÿ' && letter != U'÷') ||
         (letter >= U'а' && letter <= U'я') || letter == U'ё';
}

// A name stands alone on its card, so it begins as a title does.
void ExpectAShelfName(const std::string& name, TableLanguage language, const std::string& id) {
  const std::u32string letters = ParseRichText(name).characters;
  ASSERT_FALSE(letters.empty()) << LanguageCode(language) << ": " << id;
  EXPECT_FALSE(IsSmallLetter(letters.front())) << LanguageCode(language) << ": " << name;
}

TEST(ShopNames, CoinPacksHaveTheNamesThatTheInterfaceGivesThem) {
  TestWorld world;
  TextTable interface("Interface");
  for (const TableLanguage language : kLanguages) {
    for (int pack = 0; pack < DB::IAP().Length(); ++pack) {
      const std::string& name = DB::IAP()[pack].Column(language);
      ExpectAShelfName(name, language, DB::IAP()[pack].ID);
      EXPECT_EQ(name, interface.Text({"iam_coins_" + std::to_string(pack + 1)}, language))
          << LanguageCode(language) << ": " << DB::IAP()[pack].ID;
    }
  }
}

TEST(ShopNames, EveryPowerupHasANameThatBeginsAsATitle) {
  TestWorld world;
  for (const TableLanguage language : kLanguages) {
    for (const auto& powerup : DB::POWERUPS()) {
      ExpectAShelfName(powerup.Column(language), language, powerup.ID);
    }
  }
}

// Before the first fight with a powerup, the guide tells what it goes with, by the name on its
// card.
TEST(ShopNames, TheGuideIntroducesEachPowerupByItsNameInTheShop) {
  TestWorld world;
  for (const TableLanguage language : kLanguages) {
    const std::string file = fmt::format("Text/Dialogue/{}.tsv", LanguageCode(language));
    std::map<std::string, std::string> lines;
    for (auto& [id, text] : ParseTextLines(Resources::TryRead(file).value_or(""))) {
      lines[id] = std::move(text);
    }
    for (const auto& powerup : DB::POWERUPS()) {
      const std::string& remark = lines[std::to_string(powerup.TutorialText)];
      EXPECT_NE(remark.find(powerup.Column(language)), std::string::npos)
          << file << ": " << powerup.Column(language) << " in " << remark;
    }
  }
}

}  // namespace
}  // namespace lantern

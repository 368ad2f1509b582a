// Whatever the tables' ids say, the names that a player reads are of our own characters.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/strings.h"
#include "data/db.h"
#include "data/language.h"
#include "data/text_table.h"
#include "frontend/skins.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using enum TableLanguage;

// Other companies' characters, also as the other scripts spell them. The Latin ones in small
// letters, since they are looked for in any case.
constexpr std::string_view kTakenNames[] = {"batman", "goku",   "superman", "vegeta", "joker",
                                            "loki",   "Вегета", "Локи",     "ロキ",   "ベジータ",
                                            "로키",   "베지터", "洛基",     "贝吉塔", "貝吉塔"};

std::string TakenNameIn(std::string_view shown) {
  const std::string text = ToLowerAscii(shown);
  for (const std::string_view name : kTakenNames) {
    if (text.find(name) != std::string::npos) return std::string(name);
  }
  return "";
}

TEST(OwnNames, NoSkinNorEnemyCaptionNamesSomeoneElsesCharacter) {
  TestWorld world;
  for (int skin = 0; skin < Skins::Count(); ++skin) {
    EXPECT_EQ(TakenNameIn(Skins::ShownName(skin)), "") << Skins::ShownName(skin);
  }
  TextTable fight("Fight");
  for (const TableLanguage language : {en, es, zh_CN, zh_TW, ja, ko, fr, de, it, pt_PT, ru}) {
    for (const auto& enemy : DB::ENEMIES()) {
      const std::string& caption = fight.Text({"enemy_" + enemy.Name}, language);
      EXPECT_NE(caption, "") << LanguageCode(language) << ": " << enemy.ID;
      EXPECT_EQ(TakenNameIn(caption), "") << LanguageCode(language) << ": " << caption;
    }
  }
}

}  // namespace
}  // namespace lantern

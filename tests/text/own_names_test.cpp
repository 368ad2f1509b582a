// Whatever the tables' ids say, the names that a player reads are of our own characters.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/strings.h"
#include "data/db.h"
#include "data/language.h"
#include "data/text_table.h"
#include "engine/resources.h"
#include "frontend/skins.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using enum TableLanguage;

constexpr TableLanguage kLanguages[] = {en, es, zh_CN, zh_TW, ja, ko, fr, de, it, pt_PT, ru};

// Other companies' characters, creatures, items and titles, also as the other scripts spell them.
// The Latin ones in small letters, since they are looked for in any case.
// clang-format off
constexpr std::string_view kTakenNames[] = {
    "batman", "goku", "superman", "vegeta", "joker", "loki",
    "Вегета", "Локи", "ロキ", "ベジータ", "로키", "베지터", "洛基", "贝吉塔", "貝吉塔",
    "beholder", "betrachter", "tyrannœil", "contemplador", "Бехолдер", "Созерцатель", "ビホルダー",
    "비홀더", "眼魔",
    "master sword", "master-schwert", "espada maestra", "spada suprema", "Меч Мастера",
    "Меч мастера", "マスターソード", "마스터 소드", "大师之剑", "大師之劍",
    "golden axe", "ゴールデンアックス", "골든 액스",
    "alien queen", "angry bird", "balrog", "xenomorph", "smurf", "Балрог", "Ксеноморф", "Смурф",
    "バルログ", "ゼノモーフ", "スマーフ"};
// clang-format on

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
  for (const TableLanguage language : kLanguages) {
    for (const auto& enemy : DB::ENEMIES()) {
      const std::string& caption = fight.Text({"enemy_" + enemy.Name}, language);
      EXPECT_NE(caption, "") << LanguageCode(language) << ": " << enemy.ID;
      EXPECT_EQ(TakenNameIn(caption), "") << LanguageCode(language) << ": " << caption;
    }
  }
}

// Every name on a speech bubble, and the names in the actor table behind them.
TEST(OwnNames, NoSpeakerNamesSomeoneElsesCreature) {
  TestWorld world;
  for (const TableLanguage language : kLanguages) {
    const std::string file = fmt::format("Text/Speakers/{}.tsv", LanguageCode(language));
    const std::vector<TextLine> names = ParseTextLines(Resources::TryRead(file).value_or(""));
    EXPECT_FALSE(names.empty()) << file;
    for (const TextLine& name : names) {
      EXPECT_EQ(TakenNameIn(name.text), "") << file << ": " << name.id << " " << name.text;
    }
  }
  for (const auto& actor : DB::ACTORS()) {
    EXPECT_EQ(TakenNameIn(actor.Name + " " + actor.Description), "") << actor.ActorID;
  }
}

TEST(OwnNames, NoWeaponIsNamedAfterSomeoneElsesItem) {
  TestWorld world;
  for (const TableLanguage language : kLanguages) {
    for (const auto& weapon : DB::WEAPONS()) {
      const std::string& name = weapon.Column(language);
      EXPECT_NE(name, "") << LanguageCode(language) << ": " << weapon.ID;
      EXPECT_EQ(TakenNameIn(name), "") << LanguageCode(language) << ": " << name;
    }
  }
}

}  // namespace
}  // namespace lantern

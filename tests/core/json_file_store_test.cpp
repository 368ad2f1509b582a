/*
 * Checks that records and lists survive the trip to a JSON file and back, plain or scrambled, and
 * tests the encoders behind it. Snack is the sample record, and its to_json and from_json are
 * found by the JSON library through argument-dependent lookup. The store works in the launch data
 * folder, so its tests need a TestWorld.
 */
#include "core/json_file_store.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/encoder.h"
#include "core/files.h"
#include "engine/settings.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using namespace SavingDataWithJson;

struct Snack {
  std::string name;
  int price = 0;

  bool operator==(const Snack&) const = default;
};

// ordered_json keeps the order of insertion, which the comparison with the file's exact text
// relies on.
void to_json(nlohmann::ordered_json& json, const Snack& snack) {
  json = {{"name", snack.name}, {"price", snack.price}};
}

void from_json(const nlohmann::ordered_json& json, Snack& snack) {
  snack = {json.at("name"), json.at("price")};
}

TEST(JsonFileStore, AMissingListIsSeededButReadsEmptyOnce) {
  const TestWorld world;
  const std::vector<Snack> menu = {{"cake", 3}, {"fries", 2}};
  EXPECT_THROW(LoadListData<Snack>("menu"), std::runtime_error);
  // The defaults are written to the file, but this call still returns an empty list. The next load
  // finds them, whatever defaults it is given.
  EXPECT_TRUE(LoadListData("menu", menu).empty());
  EXPECT_EQ(LoadListData<Snack>("menu", {}), menu);
  EXPECT_EQ(ReadWholeFile(Launch().data_folder + "/menu"),
            R"({"Items":[{"name":"cake","price":3},{"name":"fries","price":2}]})");

  EXPECT_TRUE(LoadListDataWithDecrypt("secret menu", menu).empty());
  EXPECT_EQ(LoadListDataWithDecrypt<Snack>("secret menu", {}), menu);
  EXPECT_EQ(JsonHelper::FromJson<Snack>(JsonHelper::ToJson(menu, /*prettyPrint=*/true)), menu);
}

TEST(JsonFileStore, AScrambledRecordComesBackInAnyScript) {
  const TestWorld world;
  const Snack snack = {"ケーキ, сыр", 5};
  SaveDataWithEncrypt(snack, "snack");
  EXPECT_THROW(LoadData<Snack>("snack"), nlohmann::json::parse_error);
  EXPECT_EQ(LoadDataWithEncrypt<Snack>("snack"), snack);
  // Saving does not create missing folders.
  EXPECT_THROW(SaveData(snack, "no such folder/snack"), std::runtime_error);
}

TEST(Encoders, ScramblingRepeatsTheKeyFromTheSettings) {
  const TestWorld world;
  Settings::Override("scramble.key", "ABCDEF");
  // Each letter is XORed with the key: 'a' (0x61) and 'A' (0x41) give 0x20, a space. The text has
  // eight letters and the key six, so the last two use the key's start again.
  EXPECT_EQ(EncryptHelper::EncryptString("abcdefab"), "        ");
}

TEST(Encoders, Md5AndBase64) {
  EXPECT_EQ(QZT::Encoder::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"é", "w6k="}};
  for (const auto& [text, encoded] : cases) {
    EXPECT_EQ(QZT::Encoder::Base64Encode(text), encoded);
    EXPECT_EQ(QZT::Encoder::Base64Decode(encoded), text);
  }
  // In turn: a length that is no multiple of four, a foreign character, padding alone, data after
  // padding, and padding before the last group.
  for (const char* garbage : {"Zg=", "Z!==", "====", "Zg=v", "Zg==Zm9v"}) {
    EXPECT_THROW(QZT::Encoder::Base64Decode(garbage), std::invalid_argument) << garbage;
  }
}

}  // namespace
}  // namespace lantern

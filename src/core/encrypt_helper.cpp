/*
 * Scrambles text by XOR with a repeating key, and sends numbers through the same step as decimal
 * text. Scrambling and unscrambling are one operation, so a text comes back only under the key it
 * was saved with.
 */
#include "core/encrypt_helper.h"

#include <nlohmann/json.hpp>

#include "core/json_file_store.h"
#include "core/strings.h"
#include "engine/settings.h"

namespace lantern::EncryptHelper {
namespace {

constexpr std::string_view kDefaultKey = "CoPLan";

}  // namespace

std::string EncryptString(std::string_view text) {
  std::string key = Settings::Get("scramble.key");
  // An empty key would make the modulo below divide by zero.
  if (key.empty()) key = kDefaultKey;
  std::string scrambled(text);
  // XOR undoes itself: 0x41 against key byte 0x0F gives 0x4E, and 0x4E against 0x0F gives 0x41.
  for (size_t i = 0; i < scrambled.size(); ++i)
    scrambled[i] = static_cast<char>(scrambled[i] ^ key[i % key.size()]);
  return scrambled;
}

std::string DecryptString(std::string_view text) { return EncryptString(text); }

std::string EncryptInt(int value) { return EncryptString(std::to_string(value)); }
int DecryptInt(std::string_view text) { return ParseInt(DecryptString(text)).value_or(0); }

std::string EncryptFloat(float value) { return EncryptString(FloatText(value)); }
float DecryptFloat(std::string_view text) { return ParseFloat(DecryptString(text)).value_or(0); }

void SaveIntToFile(int value, std::string_view path) {
  SavingDataWithJson::SaveDataWithEncrypt(value, path);
}
int LoadIntFromFile(std::string_view path) {
  return SavingDataWithJson::LoadDataWithEncrypt<int>(path);
}

}  // namespace lantern::EncryptHelper

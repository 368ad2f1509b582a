// Scrambles a text so that a saved file is not edited by accident. It keeps no secret from anybody
// who tries. The key is the setting "scramble.key".
#pragma once

#include <string>
#include <string_view>

namespace lantern::EncryptHelper {

// Both work on bytes, so every text comes back.
std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view text);

// Numbers are scrambled as their text. One that does not come back reads as 0.
std::string EncryptInt(int value);
int DecryptInt(std::string_view text);
std::string EncryptFloat(float value);
float DecryptFloat(std::string_view text);

// One scrambled number in a file of the data folder. These fail as SavingDataWithJson does.
void SaveIntToFile(int value, std::string_view path);
int LoadIntFromFile(std::string_view path);

}  // namespace lantern::EncryptHelper

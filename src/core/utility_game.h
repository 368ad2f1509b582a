// Odds and ends of the application: pausing, short texts for numbers and dates, and the player
// record's place in the preferences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/composite_format.h"
#include "core/date_time.h"
#include "core/json_helper.h"
#include "progress/items.h"
#include "progress/player_record.h"

namespace lantern::UtilityGame {

// Preference keys.
inline constexpr std::string_view DataCreatePlayerObscured = "dataCreatePlayerObscured";
inline constexpr std::string_view LanguageSetting = "LanguageSetting";
inline constexpr std::string_view VolumeMusic = "VolumeMusic";
inline constexpr std::string_view VolumeSoundFx = "VolumeSoundFx";
inline constexpr std::string_view IsRemoveAds = "IsRemoveAds";

bool IsGamePause();
void PauseGame();
void UnPauseGame();

bool IsNoneConnectInternet();

// CompositeFormat, with "Error Content!" in place of a failure.
std::string Format(std::string_view format, const std::vector<FormatArgument>& args);

// From fourteen digits, "20240305102030". Throws std::invalid_argument for anything else.
DateTime ConvertStringTime(std::string_view text);

// The short form of a large number, never rounded up: 12399 gives "12.3K".
std::string ConvertKMT(float number);

int GetEnemyID(int id);

// From items joined by "~": "Resources:Gold:50~Artifact:7:1".
std::vector<Item> GetItemsFromString(std::string_view data);

// A new record when none is stored, or when the stored one cannot be read.
DataCreatePlayer LoadDataCreatePlayer();
// Does not flush.
void SaveUserData(const DataCreatePlayer& player);

}  // namespace lantern::UtilityGame

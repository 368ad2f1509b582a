// The preferences store: every saved value of the game, by key.
//
// Writes show at once, and all those of one frame are stored together at its end. A key that holds
// a value of another type than the one asked for, or a number too large, reads as the default.
#pragma once

#include <string>
#include <string_view>

namespace lantern::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Makes this frame's commit reach the disk itself, so that it also survives a loss of power.
void Flush();

// The World calls this at the end of each frame.
void Commit();

}  // namespace lantern::Prefs

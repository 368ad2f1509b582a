// Reads the game's sound clips, which are named by resource path without the ".ogg".
// Both functions throw a FatalError that names a clip that is missing or damaged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lantern {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

// Reads no more of the file than its two ends.
double OggSeconds(const std::string& clip);
// As signed 16-bit stereo at kSampleRate. Safe on any thread.
std::vector<std::uint8_t> DecodeOgg(const std::string& clip);

}  // namespace lantern

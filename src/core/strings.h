// Cutting up text, and numbers as text. Nothing here depends on the device's language: the
// decimal separator is always a point, so a save reads the same wherever it is opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// A view into `text` without the given characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);

// Cuts at every separator and keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators);

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// Blanks around the number and a sign are allowed. Anything else, or a number that the type cannot
// hold, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<std::uint64_t> ParseUnsignedLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// At most seven significant digits: "3", "0.4", "1.234568E+07".
std::string FloatText(float value);

}  // namespace lantern

/*
 * Cuts, trims and recases text byte by byte and turns numbers into text and back. The public
 * parsers share one template, which trims first and then wants the whole rest to be a number.
 * Split is SplitAtAny with a set of one separator.
 */
#include "core/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace lantern {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped first. "+-5" keeps its plus and
  // fails, where dropping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Empty text and overflow set the error; "12abc" sets none but stops short of the end.
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars also reads "inf" and "nan" as floating-point numbers.
    if (!std::isfinite(number)) return std::nullopt;
  }
  return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  constexpr int kLetters = 26;
  std::string result(text);
  for (char& c : result) {
    // 'C' is 2 past 'A' and becomes 'c'. Bytes outside the 26 letters, those of UTF-8 sequences
    // included, stay as they are.
    if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  // Nothing is left: an empty view at the end of the text, still pointing into it.
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return SplitAtAny(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t cut = text.find_first_of(separators);
    // Without a further separator `cut` is npos and substr takes the whole rest. "a,,b" gives "a",
    // "" and "b"; empty text gives one empty piece.
    pieces.emplace_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return pieces;
    text.remove_prefix(cut + 1);
  }
}

std::string ToLowerAscii(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpperAscii(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}
std::optional<std::uint64_t> ParseUnsignedLong(std::string_view text) {
  return ParseNumber<std::uint64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string FloatText(float value) {
  if (value == 0) return "0";  // Never "-0".
  return fmt::format("{:.7G}", value);
}

}  // namespace lantern

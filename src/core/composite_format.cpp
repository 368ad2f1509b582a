/*
 * Walks the format once, copying plain characters and replacing placeholders with their arguments.
 * Fill takes a placeholder apart into index, width and pattern; ParsePattern turns the pattern
 * into digit counts, and PatternedNumber prints by them. Fill and ParsePattern report bad input
 * with an empty optional, which CompositeFormat turns into a FormatError, since it knows the
 * position.
 */
#include "core/composite_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

// Bounds the width and the digits of D and F patterns, so that a stray number in a text cannot ask
// for a huge string.
constexpr int kWidestField = 1000;

// The fewest whole digits, filled up with zeros; the decimals kept even when they are zeros; and
// the decimals rounded to.
struct NumberPattern {
  int whole_digits = 1;
  int least_decimals = 0;
  int most_decimals = 0;
};

std::optional<NumberPattern> ParsePattern(std::string_view pattern) {
  if (pattern.find_first_not_of("0#.") == std::string_view::npos) {
    // "0.#" gives 1, 0 and 1; "00" gives 2, 0 and 0. Adding one skips the point, and min covers a
    // pattern without one.
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    return NumberPattern{static_cast<int>(std::ranges::count(whole, '0')),
                         static_cast<int>(std::ranges::count(decimals, '0')),
                         static_cast<int>(decimals.size())};
  }
  // An empty pattern would have passed the test above, so there is a first character here to skip
  // and compare.
  const std::optional<int> digits = ParseInt(pattern.substr(1));
  if (!digits || *digits < 0 || *digits > kWidestField) return std::nullopt;
  if (pattern[0] == 'D' || pattern[0] == 'd') return NumberPattern{std::max(*digits, 1), 0, 0};
  if (pattern[0] == 'F' || pattern[0] == 'f') return NumberPattern{1, *digits, *digits};
  return std::nullopt;
}

std::string PatternedNumber(long double number, const NumberPattern& pattern) {
  // Halves round away from zero, as a reader expects; printing alone would round them to even.
  const long double scale = std::pow(10.0L, pattern.most_decimals);
  // With two decimals, 0.125 becomes 12.5, then 13, and prints as 0.13.
  const long double rounded = std::round(std::abs(number) * scale) / scale;
  std::vector<std::string> parts =
      Split(fmt::format("{:.{}f}", rounded, pattern.most_decimals), '.');
  // Without decimals there is no point to split at, and the second part is added empty. This must
  // come before the reference below, which a reallocation would leave dangling.
  parts.resize(2);
  std::string& decimals = parts[1];
  while (std::ssize(decimals) > pattern.least_decimals && decimals.back() == '0')
    decimals.pop_back();
  // The sign is decided after rounding, so -0.04 with one decimal loses its minus. It stands
  // outside the padding: -5 with "00" gives "-05".
  return fmt::format("{}{:0>{}}{}{}", number < 0 && rounded != 0 ? "-" : "", parts[0],
                     pattern.whole_digits, decimals.empty() ? "" : ".", decimals);
}

// `placeholder` is what stands between the braces: index[,width][:pattern].
std::optional<std::string> Fill(std::string_view placeholder,
                                const std::vector<FormatArgument>& args) {
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  // No comma means width 0, which pads nothing, while an unreadable width stays empty and fails
  // below.
  const std::optional<int> width =
      comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
  if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;

  const FormatArgument& argument = args[*index];
  std::string text = argument.text;
  // A text argument ignores its pattern, and "{0:}" leaves a number as it was.
  if (argument.number && placeholder.size() > head.size() + 1) {
    const std::optional<NumberPattern> pattern = ParsePattern(placeholder.substr(head.size() + 1));
    if (!pattern) return std::nullopt;
    text = PatternedNumber(*argument.number, *pattern);
  }
  // A negative width sets the text to the left: "ab" at -4 becomes "ab" and two spaces.
  return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string CompositeFormat(std::string_view format, const std::vector<FormatArgument>& args) {
  std::string result;
  for (size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (at + 1 < format.size() && format[at + 1] == c) {
      // Doubled braces are handled before placeholders, so "{{0}}" gives "{0}" and fills nothing.
      result += c;
      ++at;
    } else {
      const size_t close = c == '{' ? format.find('}', at) : std::string_view::npos;
      std::optional<std::string> filled;
      if (close != std::string_view::npos)
        filled = Fill(format.substr(at + 1, close - at - 1), args);
      if (!filled) {
        throw FormatError(fmt::format(
            "\"{}\" has a placeholder that cannot be filled at position {}", format, at));
      }
      result += *filled;
      // The loop's own step then moves past the closing brace.
      at = close;
    }
  }
  return result;
}

}  // namespace lantern

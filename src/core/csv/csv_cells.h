// Comma-separated text as rows of cells, and a cell as a value of some type.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/strings.h"

namespace lantern::Veldrin::CsvTools {

class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Rows = std::vector<std::vector<std::string>>;

template <class T>
inline constexpr bool kIsArray = false;
template <class T>
inline constexpr bool kIsArray<std::vector<T>> = true;

namespace CsvReader {

// Quotes protect separators and line breaks. Inside them "" and \" are a quote, and \n is a line
// break. Blank lines, and an empty last cell of a line, are dropped.
Rows ParseCsv(std::string_view text, char separator = ',');

// A cell that does not exist reads as empty.
std::string_view CellAt(const Rows& rows, int row, int column);

std::optional<bool> ParseBoolean(std::string_view text);

// "2.5" rounded to the nearest whole number, halves to the even one.
std::optional<std::int64_t> ParseRounded(std::string_view text);

template <std::integral T>
std::optional<T> ParseInteger(std::string_view text, bool may_round) {
  const auto fit = [](auto number) {
    return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number))
                                               : std::nullopt;
  };
  if (may_round && sizeof(T) > 1 && text.find('.') != std::string_view::npos)
    return fit(ParseRounded(text));
  if constexpr (std::is_unsigned_v<T>) return fit(ParseUnsignedLong(text));
  return fit(ParseLong(text));
}

// An enumeration names its members with a function beside it:
//   std::vector<std::pair<std::string_view, Rarity>> EnumMembers(Rarity);
template <class T>
std::optional<T> ParseEnum(std::string_view text) {
  for (const auto& [name, member] : EnumMembers(T{})) {
    if (name == Trim(text)) return member;
  }
  const auto number = ParseInteger<std::underlying_type_t<T>>(text, /*may_round=*/false);
  return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

template <class T>
T Convert(std::string_view text, bool in_array) {
  std::optional<T> value;
  if constexpr (std::same_as<T, std::string>) {
    value = text;
  } else if constexpr (std::is_enum_v<T>) {
    if (in_array) throw CsvError("an array of enumerations cannot be read");
    value = ParseEnum<T>(text);
  } else if constexpr (std::same_as<T, bool>) {
    value = ParseBoolean(text);
  } else if constexpr (std::same_as<T, char>) {
    if (text.size() == 1) value = text.front();
  } else if constexpr (std::integral<T>) {
    value = ParseInteger<T>(text, /*may_round=*/!in_array);
  } else if constexpr (std::same_as<T, float>) {
    value = ParseFloat(text);
  } else {
    value = ParseDouble(text);
  }
  if (!value)
    throw CsvError("the cell \"" + std::string(text) + "\" does not fit its member's type");
  return *std::move(value);
}

// An empty cell leaves the member as it is. An array's elements are separated by "," or "~".
template <class T>
void SetValue(T& member, std::string_view value) {
  if (value.empty()) return;
  if constexpr (kIsArray<T>) {
    member.clear();
    for (const std::string& part : SplitAtAny(value, ",~"))
      member.push_back(Convert<typename T::value_type>(part, /*in_array=*/true));
  } else {
    member = Convert<T>(value, /*in_array=*/false);
  }
}

}  // namespace CsvReader
}  // namespace lantern::Veldrin::CsvTools

// Numbers as they are typed on the command line and in drive commands.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace lantern {

// Empty unless the whole word is such a number.
template <typename T>
std::optional<T> ParseNumber(std::string_view word) {
  T value{};
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (fault != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace lantern

// Careful reading of JSON that comes from outside the program.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace lantern {

// Nothing when the text is not one JSON object, or is nested deeper than any record of ours.
std::optional<nlohmann::ordered_json> ParseJsonObject(std::string_view text);

std::optional<std::int64_t> JsonLong(const nlohmann::ordered_json& value);

// Nothing for a value that is no whole number, or that `Integer` cannot hold.
template <class Integer>
std::optional<Integer> JsonInteger(const nlohmann::ordered_json& value) {
  const std::optional<std::int64_t> number = JsonLong(value);
  if (!number || !std::in_range<Integer>(*number)) return std::nullopt;
  return static_cast<Integer>(*number);
}

}  // namespace lantern

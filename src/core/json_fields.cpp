#include "core/json_fields.h"

#include <nlohmann/json.hpp>

namespace lantern {

using Json = nlohmann::ordered_json;

std::optional<Json> ParseJsonObject(std::string_view text) {
  // The library copies values recursively, so endless nesting would overflow the stack.
  constexpr int kDeepestNesting = 32;
  bool too_deep = false;
  const auto keep = [&too_deep](int depth, Json::parse_event_t /*event*/, const Json& /*value*/) {
    too_deep = too_deep || depth > kDeepestNesting;
    return depth <= kDeepestNesting;
  };
  Json root = Json::parse(text, keep, /*allow_exceptions=*/false);
  if (too_deep || !root.is_object()) return std::nullopt;
  return root;
}

std::optional<std::int64_t> JsonLong(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))
    return std::nullopt;
  return value.get<std::int64_t>();
}

}  // namespace lantern

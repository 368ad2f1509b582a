// Lists of records as JSON, in an envelope: {"Items":[...]}.
//
// A record type brings its own to_json and from_json, and the caller includes the JSON library. The
// `Json` parameters only put off the need for it until then.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::JsonHelper {

template <class T>
struct Wrapper {
  template <class Json>
  friend void to_json(Json& json, const Wrapper& wrapper) {
    json["Items"] = wrapper.Items;
  }

  template <class Json>
  friend void from_json(const Json& json, Wrapper& wrapper) {
    json.at("Items").get_to(wrapper.Items);
  }

  std::vector<T> Items;
};

// Throws the JSON library's error for any other text.
template <class T, class Json = nlohmann::ordered_json>
std::vector<T> FromJson(std::string_view text) {
  return Json::parse(text).template get<Wrapper<T>>().Items;
}

template <class T, class Json = nlohmann::ordered_json>
std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
  return Json(Wrapper<T>{items}).dump(prettyPrint ? 4 : -1);
}

}  // namespace lantern::JsonHelper

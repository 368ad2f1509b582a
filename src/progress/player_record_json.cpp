// The player record's stored form. Each type lists its members once, in their stored order, for
// both reading and writing.
#include <concepts>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/json_fields.h"
#include "progress/player_record.h"

namespace lantern {
namespace {

using Json = nlohmann::ordered_json;

// The names are the stored keys. After a renaming, older saves no longer match, and the member
// falls back to its default.
void EachMember(TimeInGame& time, auto member) {
  member("Day", time.Day);
  member("Month", time.Month);
  member("Year", time.Year);
  member("Minutes", time.Minutes);
  member("Hours", time.Hours);
  member("Second", time.Second);
}

void EachMember(ItemResources& item, auto member) {
  member("type", item.type);
  member("idItem", item.idItem);
  member("value", item.value);
}

void EachMember(ItemStack& item, auto member) {
  member("type", item.type);
  member("idItem", item.idItem);
  member("idOnInventory", item.idOnInventory);
  member("fragment", item.fragment);
  member("level", item.level);
}

// The handle of the sort is left out, as it means nothing beyond the current run.
void EachMember(NineHill::Inventory& inventory, auto member) {
  member("resources", inventory.resources);
  member("artifacts", inventory.artifacts);
  member("fragments", inventory.fragments);
}

void EachMember(DataCreatePlayer& player, auto member) {
  member("createdTimestamp", player.createdTimestamp);
  member("lastTimeLogin", player.lastTimeLogin);
  member("interstitialAds", player.interstitialAds);
  member("numberAds", player.numberAds);
  member("isRemoveAds", player.isRemoveAds);
  member("testSegmentId", player.testSegmentId);
  member("inventoryNew", player.inventoryNew);
}

// Takes a copy because EachMember wants a reference it may change, while ToJson is const. The
// recursion goes down through lists and structures until it meets scalars.
template <class T>
Json Write(T value) {
  // Enums are scalars too, and the library stores them as their numbers.
  if constexpr (std::is_scalar_v<T>) {
    return value;
  } else if constexpr (std::ranges::range<T>) {
    // Made an array from the start, so that an empty list is stored as [] and not as null.
    Json list = Json::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else {
    Json object;
    EachMember(value,
               [&object](const char* key, const auto& member) { object[key] = Write(member); });
    return object;
  }
}

// Overwrites a value only when the JSON has the matching kind, so what the caller put there before
// serves as the default.
template <class T>
void Read(const Json& json, T& value) {
  // Must come before the integral branch, since bool is an integral type as well and would be read
  // as a number there.
  if constexpr (std::same_as<T, bool>) {
    if (json.is_boolean()) value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    // The number is not compared with the enum's named values, so an unknown one is kept as it is.
    if (const std::optional<int> number = JsonInteger<int>(json)) value = static_cast<T>(*number);
  } else if constexpr (std::integral<T>) {
    value = JsonInteger<T>(json).value_or(value);
  } else if constexpr (std::ranges::range<T>) {
    if (!json.is_array()) return;
    // The element is appended before it is read, so a mistyped one still takes a place, filled
    // with defaults. The list [7, {}] yields two default items.
    for (const Json& element : json) Read(element, value.emplace_back());
  } else {
    EachMember(value, [&json](const char* key, auto& member) {
      // Indexing a const object with a missing key is undefined in this library, so the key is
      // looked for first. For JSON that is no object, contains is false and each member keeps its
      // default.
      if (json.contains(key)) Read(json[key], member);
    });
  }
}

}  // namespace

std::optional<DataCreatePlayer> DataCreatePlayer::FromJson(std::string_view text) {
  const std::optional<Json> json = ParseJsonObject(text);
  if (!json) return std::nullopt;
  DataCreatePlayer player;
  // Keys that no type lists are ignored, and so vanish from the text at the next write.
  Read(*json, player);
  return player;
}

std::string DataCreatePlayer::ToJson() const { return Write(*this).dump(); }

}  // namespace lantern

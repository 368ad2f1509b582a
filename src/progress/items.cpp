/*
 * Translates item kinds, resource ids and actions between numbers and names, reads an Item from
 * its text, and changes held amounts without overflow. The name tables are indexed by enumerator
 * value, so a new enumerator in the header needs its name at the same position here.
 */
#include "progress/items.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/saturate.h"
#include "core/strings.h"

namespace lantern {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::array<std::string_view, 4> kTypeNames = {"None", "Resources", "Artifact",
                                                        "Fragment"};
// Starts at Gold, which is 0. None is -1 and has no entry, so NameOf handles it apart.
constexpr std::array<std::string_view, 5> kResourceNames = {"Gold", "Gem", "Stamina", "Exp",
                                                            "KeyGacha"};
constexpr std::array<std::string_view, 3> kActionNames = {"Earn", "Spend", "Buy"};

std::string NameAt(Names names, int value) {
  return value >= 0 && value < std::ssize(names) ? std::string(names[value])
                                                 : std::to_string(value);
}

// Spaces around the name are ignored, but upper and lower case must match.
std::optional<int> ValueOf(Names names, std::string_view name) {
  const auto found = std::ranges::find(names, Trim(name));
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace

std::string NameOf(TypeResources type) { return NameAt(kTypeNames, static_cast<int>(type)); }

std::string NameOf(TypeResourcesValue id) {
  return id == TypeResourcesValue::None ? "None" : NameAt(kResourceNames, static_cast<int>(id));
}

std::string NameOf(TypeActionResources action) {
  return NameAt(kActionNames, static_cast<int>(action));
}

Item::Item(std::string_view text) {
  std::vector<std::string> parts = Split(text, ':');
  // Missing parts become empty texts, which read as defaults, and parts after the third are
  // dropped.
  parts.resize(3);
  type = static_cast<TypeResources>(ValueOf(kTypeNames, parts[0]).value_or(0));
  if (type == TypeResources::Resources) id = ValueOf(kResourceNames, parts[1]).value_or(id);
  // A number overrides the name lookup, and a text that is no number keeps its result.
  // "Resources:Gem:30" gets id 1 from the name, "Resources:2:5" gets 2 from the number, and
  // "Artifact:7:1" skips the names and gets 7.
  id = ParseInt(parts[1]).value_or(id);
  value = ParseInt(parts[2]).value_or(0);
}

void ItemResources::Add(std::int64_t n) { value = SaturatingAdd(value, n); }
void ItemResources::Sub(std::int64_t n) {
  // Taking 8 from 5 leaves 0.
  value = std::max<std::int64_t>(SaturatingSubtract(value, n), 0);
}

// Adds in 64 bits and narrows afterwards, so a large amount stops at the limit of int.
void ItemStack::Add(std::int64_t n) { fragment = SaturateToInt(SaturatingAdd(Value(), n)); }
void ItemStack::Sub(std::int64_t n) { fragment = SaturateToInt(SaturatingSubtract(Value(), n)); }

void ItemDistinc::Add(std::int64_t /*n*/) { throw std::logic_error("not implemented"); }
void ItemDistinc::Sub(std::int64_t /*n*/) { throw std::logic_error("not implemented"); }

}  // namespace lantern

/*
 * Holds free functions without state of their own: some build texts or map tile kinds to numbers
 * and back, others change an object or all the graphics below it.
 */
#include "core/extension_functions.h"

#include <algorithm>
#include <array>

#include "core/composite_format.h"
#include "core/utils.h"
#include "engine/graphic.h"
#include "engine/object.h"

namespace lantern::WVKExtensionFunctions {

std::string FormattedCurrency(int val, bool cutoff) {
  // The division cuts and does not round, so 12999 gives "12K". Negative amounts are never
  // shortened.
  if (cutoff && val >= 10000) return std::to_string(val / 1000) + "K";
  std::string text = std::to_string(val);
  if (val > -1'000'000 && val < 1'000'000) return text;
  const int first_digit = val < 0 ? 1 : 0;
  // Works from the right: "1234567" gets a comma at 4, then at 1. Stopping at first_digit keeps
  // one from following the minus sign, as in "-123,456,789". The index is signed because it can
  // drop below zero.
  for (auto at = std::ssize(text) - 3; at > first_digit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string ConvertToTimer(int amount) {
  // Hours do not wrap into days: 90000 gives "25:00:00".
  return CompositeFormat("{0:00}:{1:00}:{2:00}", {amount / 3600, amount / 60 % 60, amount % 60});
}

int TileIndex(const DBTypes::TILES* tile) {
  // The position in this array is the answer, so reordering it renumbers the slots.
  static constexpr std::array<std::string_view, 8> kSlots = {
      "CHEESE", "CANDY", "POTATOFIRING", "COCA", "CAKE", "X3", "X4", "X5"};
  const auto slot = tile ? std::ranges::find(kSlots, tile->ID) : kSlots.end();
  return slot == kSlots.end() ? -1 : static_cast<int>(slot - kSlots.begin());
}

DBTypes::ENEMIES::eElement TileEnum(int source) {
  using enum DBTypes::ENEMIES::eElement;
  // Numbered apart from kSlots: CHEESE is 3 here and 0 there.
  static constexpr std::array kElements = {CANDY, COCA, POTATOFIRING, CHEESE};
  return source >= 0 && source < std::ssize(kElements) ? kElements[source] : NONE;
}

bool EmptyOrNone(std::string_view source) { return source.empty() || source == "NONE"; }

std::vector<std::string> RemoveEmptyStrings(std::vector<std::string> source) {
  std::erase(source, "");
  return source;
}

void SetX(Object& source, float x) {
  const Vec3 position = source.Position();
  source.SetPosition({x, position.y, position.z});
}

void SetY(Object& source, float y) { source.SetPosition({source.Position().x, y, 0}); }

void SetAnchoredLocation(Object& source, float x, float y) { source.SetPosition({x, y, 0}); }

void SetAnchoredX(Object& source, float x) { source.anchored_position.x = x; }

void SetSortingLayer(Object& source, std::string_view layer_name, bool print_layer) {
  // Inactive children are included, so that they are in the right layer when shown later.
  for (Graphic* graphic : source.GetAllInChildren<Graphic>(/*include_inactive=*/true)) {
    graphic->sorting_layer = layer_name;
    if (print_layer) Utils::Log(graphic->object().name + ": " + graphic->sorting_layer);
  }
}

void Annihilate(Object& source) {
  for (const Graphic* graphic : source.GetAllInChildren<Graphic>(/*include_inactive=*/true))
    graphic->object().Destroy();
}

Color UpdatedAlpha(Color source, float amt) { return source.WithAlpha(Clamp01(amt)); }

}  // namespace lantern::WVKExtensionFunctions

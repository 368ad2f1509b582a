#include "scenes/map/waiting_knight.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "data/level_data.h"
#include "frontend/tavern_screen.h"
#include "scenes/map/land.h"

namespace lantern {
namespace {

// What each thing covers around its own point, y up. The knight's is the most that any of his looks
// reaches from his feet at full size, wings, capes and blades included; the marker's is taken from
// its tip, and allows for its bob. A boss's node has horns.
constexpr Rect kKnightReach{-172, -16, 432, 480};
constexpr Rect kMarkerReach{-55, -16, 110, 170};
constexpr Rect kDiscReach{-85, -83, 170, 154};
constexpr Rect kHornedDiscReach{-90, -83, 180, 175};
// From the point where the tavern's door meets the ground.
constexpr Rect kTavernReach{-160, -24, 340, 320};
constexpr float kTavernDoorstep = -105;

// The narrowest window shows this much of the land on either side of the middle.
constexpr float kWindowReach = 540 - 20;
constexpr float kRoom = 8;
constexpr float kKnightBesideDisc = 10;
constexpr float kMarkerOverNode = 62;
constexpr float kMarkerOverKnight = 24;

Rect Around(Vec2 point, const Rect& reach, float scale = 1) {
  return {point.x + reach.x * scale, point.y + reach.y * scale, reach.width * scale,
          reach.height * scale};
}

bool Apart(const Rect& a, const Rect& b) {
  const Rect grown{b.x - kRoom, b.y - kRoom, b.width + 2 * kRoom, b.height + 2 * kRoom};
  return a.Intersect(grown).empty();
}

bool InTheWindow(const Rect& area) {
  return area.x >= -kWindowReach && area.x + area.width <= kWindowReach;
}

Rect DiscAt(int level) {
  const bool boss = (level + 1) % 5 == 0;
  return Around(RoadAt(static_cast<float>(level)), boss ? kHornedDiscReach : kDiscReach);
}

Vec2 TavernDoorAt(int level) {
  const Vec2 node = RoadAt(static_cast<float>(level));
  const float inwards = node.x >= 0 ? -1 : 1;
  return node + Vec2(inwards * kTavernInwards, kTavernDoorstep);
}

// The nodes and taverns that a knight beside this level could reach.
std::vector<Rect> Neighbours(int level) {
  std::vector<Rect> around;
  for (int other = level - 3; other <= level + 3; ++other) {
    if (other < 0 || other >= DBTypes::kLevelRecordCount) continue;
    if (other != level && std::abs(other - level) <= 2) around.push_back(DiscAt(other));
    if (TavernBeside(other)) around.push_back(Around(TavernDoorAt(other), kTavernReach));
  }
  return around;
}

}  // namespace

WaitingPlaces WaitingPlacesAt(int level) {
  const Vec2 node = RoadAt(static_cast<float>(level));
  const float ahead = RoadAt(static_cast<float>(level + 1)).x - node.x;
  const float away_from_ahead = ahead >= 0 ? -1 : 1;
  // The side away from the road ahead, or from the tavern, is where the next node leaves the most
  // room.
  const bool right_first = TavernBeside(level) ? node.x >= 0 : ahead < 0;
  const Rect disc = DiscAt(level);
  const std::vector<Rect> neighbours = Neighbours(level);
  const auto fits = [&neighbours](const Rect& area) {
    return InTheWindow(area) && std::ranges::all_of(neighbours, [&area](const Rect& other) {
             return Apart(area, other);
           });
  };

  // The marker stays over the node if it can, a little aside from the road ahead if it must, and
  // over the knight where the next node leaves no room above this one.
  constexpr std::array<std::optional<float>, 5> kMarkerAside{0.f, 25.f, 50.f, 75.f, std::nullopt};
  std::optional<WaitingPlaces> first;
  for (const std::optional<float> aside : kMarkerAside) {
    for (const bool right : {right_first, !right_first}) {
      for (const float feet_y : {-60.f, -85.f, -110.f}) {
        const float beside = disc.width / 2 + kKnightBesideDisc;
        const float behind = -kKnightReach.x * kKnightOnMapScale;
        const float ahead_of_him = (kKnightReach.x + kKnightReach.width) * kKnightOnMapScale;
        const Vec2 feet(right ? beside + behind : -beside - ahead_of_him, feet_y);
        const Rect knight = Around(node + feet, kKnightReach, kKnightOnMapScale);
        const Vec2 over_knight(knight.x + knight.width / 2 - node.x,
                               knight.y + knight.height - node.y + kMarkerOverKnight);
        const Vec2 tip = aside ? Vec2(away_from_ahead * *aside, kMarkerOverNode) : over_knight;
        const Rect marker = Around(node + tip, kMarkerReach);
        const WaitingPlaces places{feet, tip};
        if (fits(knight) && fits(marker) && Apart(marker, knight) && Apart(knight, disc))
          return places;
        if (!first) first = places;
      }
    }
  }
  first->clear = false;
  return *first;
}

}  // namespace lantern

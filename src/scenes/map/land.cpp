/*
 * Lays out the map's country as layers of separate pieces, so that those out of sight can be
 * switched off one by one. RoadAt turns a level, whole or fractional, into a point, and the road,
 * its stones and the roadside all take their places from it, so a change to that curve moves them
 * together. The ground is cut into strips of equal height instead, and the strip's number picks
 * its picture. The same two edge strips tell the roadside where its plants change. Progress is
 * read once, while the road is built.
 */
#include "scenes/map/land.h"

#include <cmath>

#include "data/level_data.h"
#include "engine/draw_list.h"
#include "engine/ease.h"
#include "frontend/tavern_screen.h"
#include "progress/inventory.h"
#include "scenes/kit/lights.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/widgets.h"

namespace lantern {
namespace {

constexpr Vec2 kStripSize{1440, 1200};
constexpr int kStripCount = 23;
constexpr int kForestEdgeStrip = 4;
constexpr int kCastleEdgeStrip = 13;

constexpr float kFirstNodeHeight = 420;
constexpr float kNodeSpacing = 210;
constexpr float kRoadSwing = 220;
// In radians to a level.
constexpr float kRoadTurn = 0.9f;
// The road ends here, at a height of 420 + 125.5 * 210 = 26775. That falls in strip 22, the
// summit, so the node spacing, the strip height and the strip count have to change together.
constexpr float kGateLevel = 125.5f;

// Tested from the top down, each test relying on those before it. Strips 0 to 3 are town, 5 to 12
// forest and 14 to 21 castle, with 4 and 13 as the joins and 22 as the summit. Ponds fall on 1 and
// 3, then on 6, 9 and 12.
const char* StripTexture(int strip) {
  if (strip == kStripCount - 1) return "Map/summit";
  if (strip > kCastleEdgeStrip) return "Map/castle";
  if (strip == kCastleEdgeStrip) return "Map/forest_to_castle";
  if (strip > kForestEdgeStrip) return strip % 3 == 0 ? "Map/forest_pond" : "Map/forest";
  if (strip == kForestEdgeStrip) return "Map/town_to_forest";
  return strip % 2 == 1 ? "Map/town_pond" : "Map/town";
}

// The road from one level to the next, stamped close enough to look like one band.
class RoadStretch final : public Graphic {
 public:
  RoadStretch(float level, float width, Color tint) : level_(level), width_(width) { color = tint; }

  void Draw(Painter& painter) const override {
    constexpr int kStamps = 20;
    for (int stamp = 0; stamp < kStamps; ++stamp) {
      // Stamps are a twentieth of a level apart, 10.5 in height, so they overlap widely. The limit
      // stops the road at the gate: in the stretch from 125, stamp 10 and those after it all land
      // on 125.5.
      const float along = std::min(level_ + static_cast<float>(stamp) / kStamps, kGateLevel);
      // The piece already stands at its level's point, so that is taken off again.
      const Vec2 centre = RoadAt(along) - RoadAt(level_);
      painter.Draw(*dirt_, Rect::Between(centre - width_ / 2, centre + width_ / 2), color);
    }
  }

 private:
  const Sprite* dirt_ = Sprite::Load("map/road");
  float level_;
  float width_;
};

Object& PieceAt(Object& layer, std::string name, Vec2 place) {
  return Box(layer, std::move(name), Bottom(place.y, place.x));
}

void LayRoad(Object& layer, float width, Color tint) {
  // Starts three levels early, at a height of 420 - 630 = -210, so the road comes in from below
  // the land's edge.
  for (float level = -3; level < kGateLevel; ++level)
    PieceAt(layer, "Road", RoadAt(level)).Add<RoadStretch>(level, width, tint);
}

// What grows in a bend of the road: a tall thing and a small one.
std::pair<const char*, const char*> PropsAt(float height, int bend) {
  const float strip = height / kStripSize.y;
  const bool even = bend % 2 == 0;
  // The half puts the change in the middle of the join, at a height of 4.5 * 1200 = 5400 for the
  // first.
  if (strip < kForestEdgeStrip + 0.5f)
    return {bend % 3 == 0 ? "map/signpost" : "map/tree", "map/rock"};
  if (strip < kCastleEdgeStrip + 0.5f) return {even ? "map/pine" : "map/tree", "map/mushroom"};
  return {bend % 3 == 0 ? "map/signpost" : "map/pine", "map/rock"};
}

}  // namespace

Vec2 LandSize() { return kStripSize * Vec2(1, kStripCount); }

// Swings from side to side as a sine while it climbs evenly: level 1 is at about 172 across and
// 630 up. Past the last node the swing is held at that node's value and eased to nothing, so the
// road reaches the gate at 0 across with no jump on the way.
Vec2 RoadAt(float level) {
  // After the last node the road straightens out, to meet the gate head on.
  constexpr float kLastNode = DBTypes::kLevelRecordCount - 1;
  const float straight =
      Eased(Ease::kInOutSine, Clamp01((level - kLastNode) / (kGateLevel - kLastNode)));
  const float swing = kRoadSwing * std::sin(std::min(level, kLastNode) * kRoadTurn);
  return {swing * (1 - straight), kFirstNodeHeight + level * kNodeSpacing};
}

Object& BuildGround(Object& land) {
  Object& layer = Fill(land, "Ground");
  for (int strip = 0; strip < kStripCount; ++strip) {
    // Pieces are placed by their centres, so strip 0 sits at 600. Half a strip with its overlap is
    // 601, just within kLandPieceReach; taller strips would need a longer reach.
    Object& piece = PieceAt(layer, "Strip", {0, (static_cast<float>(strip) + 0.5f) * kStripSize.y});
    // A little overlap, so that no window size opens a crack between two strips.
    piece.size = kStripSize + Vec2(0, 2);
    HangLights(piece.Add<RawImage>(Texture::Load(StripTexture(strip))));
  }
  return layer;
}

Object& BuildRoad(Object& land) {
  Object& layer = Fill(land, "Road");
  // The dark, wider road goes down whole before the light one, which leaves an edge of 10 on both
  // sides. Laid stretch by stretch, the dark of one would cover the light of the one before.
  LayRoad(layer, 128, Color::Hex(0xb09a94));
  LayRoad(layer, 108, kWhite);

  // The stepping stones are lit as far as the player has come.
  const int reached = Inventory::StagesUnlocked();
  // Stones lie between two nodes, so the last node has none after it. With 2 stages unlocked,
  // those after levels 0 and 1 are lit, which leads up to node 2.
  for (int level = 0; level + 1 < DBTypes::kLevelRecordCount; ++level) {
    for (const float along : {0.4f, 0.6f}) {
      const Vec2 place = RoadAt(static_cast<float>(level) + along);
      Picture(layer, "map/road_dot", Bottom(place.y, place.x).Sized(36, 30),
              level < reached ? Palette::kLantern : kWhite.WithAlpha(0.55f));
    }
  }
  return layer;
}

Object& BuildRoadside(Object& land) {
  Object& layer = Fill(land, "Roadside");
  for (int bend = 0;; ++bend) {
    // The levels where the sine is at its widest. Bend 0 is at 1.745, out to the right, and counts
    // as beside node 2; bend 1 is at 5.236, to the left, beside node 5.
    const float level = (static_cast<float>(bend) + 0.5f) * kPi / kRoadTurn;
    const int node = static_cast<int>(std::lround(level));
    // The loop's only way out: beyond the last node the road has no bends.
    if (node >= DBTypes::kLevelRecordCount - 1) return layer;
    if (TavernBeside(node)) continue;

    const Vec2 road = RoadAt(level);
    // The clump goes across the middle from the road: with the road at 220 it stands at -190. The
    // small thing is set back towards the road, 105 from the clump's centre.
    const float inwards = road.x > 0 ? -1 : 1;
    const auto [tall, small] = PropsAt(road.y, bend);
    Object& clump = PieceAt(layer, "Clump", {inwards * 190, road.y - 80});
    Picture(clump, tall).object().Add<Sway>(1.2f, 3.5f, static_cast<float>(bend) * 0.37f);
    Picture(clump, small, Centre(-inwards * 105, -30)).object().scale = Vec3(0.75f);
  }
}

}  // namespace lantern

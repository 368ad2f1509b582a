// The country that the map scrolls over: a road that winds from the town, through the forest, up to
// the castle gate, with a node for every level. Places are measured from the middle of its bottom
// edge.
#pragma once

#include "engine/object.h"

namespace lantern {

Vec2 LandSize();
// Where the road is at a level, or between two.
Vec2 RoadAt(float level);

// Each adds one layer to the land. A layer's children can be switched off while they are out of
// sight, since none reaches further than kLandPieceReach above or below its own place.
inline constexpr float kLandPieceReach = 620;
Object& BuildGround(Object& land);
Object& BuildRoad(Object& land);
Object& BuildRoadside(Object& land);
Object& BuildNodes(Object& land);

}  // namespace lantern

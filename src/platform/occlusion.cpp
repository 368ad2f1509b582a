#include "platform/occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/solid_parts.h"

namespace lantern {
namespace {

// As shares of the window. Below these the extra pieces would cost more than the pixels saved.
constexpr float kSmallestCover = 0.004f;
constexpr float kSmallestToCut = 0.02f;

float AreaOf(const Rect& rect) { return rect.empty() ? 0 : rect.width * rect.height; }

bool IsUpright(const Quad& quad) {
  constexpr float kTolerance = 0.01f;
  const auto& [top_left, top_right, bottom_right, bottom_left] = quad.corners;
  return glm::distance(top_right, Vec2(bottom_right.x, top_left.y)) < kTolerance &&
         glm::distance(bottom_left, Vec2(top_left.x, bottom_right.y)) < kTolerance;
}

// For an upright quad, which may be mirrored.
Quad CutTo(Quad quad, const Rect& area) {
  const Vec2 origin = quad.corners[0];
  const Vec2 extent = quad.corners[2] - origin;
  for (Vec2& corner : quad.corners) corner = glm::clamp(corner, area.min(), area.max());
  quad.uv = Rect::Between(quad.uv.At((quad.corners[0] - origin) / extent),
                          quad.uv.At((quad.corners[2] - origin) / extent));
  quad.clip.reset();
  return quad;
}

// The whole pixels that an upright quad hides.
Rect CoverOf(const Quad& quad) {
  if (quad.color.a < 1 || quad.blend != Blend::kNormal) return {};
  for (const Rect& part : SolidParts(*quad.texture)) {
    const Rect solid = part.Intersect(quad.uv);
    if (solid.empty()) continue;
    const auto pixel = [&quad](Vec2 uv) {
      return glm::mix(quad.corners[0], quad.corners[2], (uv - quad.uv.min()) / quad.uv.size());
    };
    const Rect exact = Rect::Between(pixel(solid.min()), pixel(solid.max()));
    const Vec2 low = glm::ceil(exact.min());
    const Vec2 size = glm::floor(exact.max()) - low;
    return {low.x, low.y, size.x, size.y};
  }
  return {};
}

std::vector<Rect> Without(const std::vector<Rect>& pieces, const Rect& cover) {
  std::vector<Rect> left;
  for (const Rect& piece : pieces) {
    const Rect hole = piece.Intersect(cover);
    if (hole.empty()) {
      left.push_back(piece);
      continue;
    }
    const Vec2 end = piece.max();
    for (const Rect& side : {Rect{piece.x, piece.y, piece.width, hole.y - piece.y},
                             Rect{piece.x, hole.max().y, piece.width, end.y - hole.max().y},
                             Rect{piece.x, hole.y, hole.x - piece.x, hole.height},
                             Rect{hole.max().x, hole.y, end.x - hole.max().x, hole.height}}) {
      if (!side.empty()) left.push_back(side);
    }
  }
  return left;
}

}  // namespace

Rect BoundsOf(const Quad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  return Rect::Between(glm::min(glm::min(a, b), glm::min(c, d)),
                       glm::max(glm::max(a, b), glm::max(c, d)));
}

std::vector<Quad> VisibleQuads(const DrawList& list, Vec2 window) {
  const Rect whole = Rect::Between(Vec2(0), window);
  std::vector<Quad> visible;
  std::vector<Rect> covers;
  for (auto quad = list.quads.rbegin(); quad != list.quads.rend(); ++quad) {
    const Rect bounds = BoundsOf(*quad);
    const Rect shown = bounds.Intersect(whole).Intersect(quad->clip.value_or(whole));
    if (shown.empty() || !std::isfinite(bounds.width + bounds.height)) continue;
    if (!IsUpright(*quad)) {
      visible.push_back(*quad);
      continue;
    }

    const Quad cut = CutTo(*quad, shown);
    const float share = AreaOf(shown) / AreaOf(whole);
    if (share < kSmallestToCut) {
      visible.push_back(cut);
    } else {
      std::vector<Rect> pieces{shown};
      // From the back, where the large covers are.
      for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover)
        pieces = Without(pieces, *cover);
      for (const Rect& piece : pieces) visible.push_back(CutTo(*quad, piece));
    }
    const Rect cover = share < kSmallestCover ? Rect{} : CoverOf(cut);
    if (AreaOf(cover) >= kSmallestCover * AreaOf(whole)) covers.push_back(cover);
  }
  std::ranges::reverse(visible);
  return visible;
}

}  // namespace lantern

/*
 * Flattens quads into a list of coloured vertices, three to a triangle, and measures the area of
 * such a list. Each quad is split into two halves. Those of a quad wholly inside its area are
 * copied as they stand; the others are clipped side by side and fanned out again. Texture
 * coordinates travel in the same vector as the position, so a cut interpolates both alike.
 */
#include "platform/triangles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lantern {
namespace {

// The halves share the diagonal from corner 0 to corner 2, so the corners must go round the quad
// in order.
constexpr std::array<std::array<int, 3>, 2> kHalves{{{0, 1, 2}, {0, 2, 3}}};

// A pixel in x and y, and the texture's coordinates there in z and w.
using Point = Vec4;

Uint8 Byte(float fraction) { return static_cast<Uint8>(std::lround(Clamp01(fraction) * 255)); }

SDL_Vertex VertexAt(Point point, SDL_Color color) {
  // Rounding can leave a coordinate just outside the texture, which SDL would refuse.
  return {{point.x, point.y}, color, {Clamp01(point.z), Clamp01(point.w)}};
}

// The part of a convex polygon on one side of a line: beyond `edge` for a `side` of 1, short of it
// for -1.
std::vector<Point> Keep(const std::vector<Point>& polygon, int axis, float edge, float side) {
  std::vector<Point> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % polygon.size()];
    const float from_depth = (from[axis] - edge) * side;
    const float to_depth = (to[axis] - edge) * side;
    if (from_depth >= 0) kept.push_back(from);
    // An edge that crosses the line adds the crossing point: from depth 3 to depth -1 it lies 3 /
    // 4 of the way along. Only one depth is negative, so the divisor is never zero.
    if ((from_depth >= 0) != (to_depth >= 0))
      kept.push_back(glm::mix(from, to, from_depth / (from_depth - to_depth)));
  }
  return kept;
}

// Each of the four cuts can add one corner, so a triangle may end with seven, or with none when it
// lies outside.
std::vector<Point> Within(std::vector<Point> polygon, const Rect& area) {
  for (const int axis : {0, 1})
    polygon = Keep(Keep(polygon, axis, area.min()[axis], 1), axis, area.max()[axis], -1);
  return polygon;
}

bool IsInside(const Quad& quad, const Rect& area) {
  return std::ranges::all_of(quad.corners, [&area](Vec2 corner) {
    return corner == glm::clamp(corner, area.min(), area.max());
  });
}

}  // namespace

SDL_Color Premultiplied(Color color, Blend blend) {
  return {Byte(color.r * color.a), Byte(color.g * color.a), Byte(color.b * color.a),
          Byte(blend == Blend::kAdditive ? 0 : color.a)};
}

std::vector<SDL_Vertex> Triangulate(std::span<const Quad> quads, Vec2 window) {
  const Rect whole{0, 0, window.x, window.y};
  std::vector<SDL_Vertex> vertices;
  // Exact when nothing is cut; clipped quads may need more or fewer.
  vertices.reserve(quads.size() * 6);
  for (const Quad& quad : quads) {
    const SDL_Color color = Premultiplied(quad.color, quad.blend);
    const Vec2 low = quad.uv.min();
    const Vec2 high = quad.uv.max();
    const std::array<Point, 4> points{
        Point(quad.corners[0], low), Point(quad.corners[1], high.x, low.y),
        Point(quad.corners[2], high), Point(quad.corners[3], low.x, high.y)};
    const Rect area = quad.clip ? quad.clip->Intersect(whole) : whole;
    const bool uncut = IsInside(quad, area);

    for (const auto& [a, b, c] : kHalves) {
      if (uncut) {
        for (const int corner : {a, b, c}) vertices.push_back(VertexAt(points[corner], color));
        continue;
      }
      const std::vector<Point> fan = Within({points[a], points[b], points[c]}, area);
      // A polygon of five corners gives three triangles around its first; fewer than three corners
      // give none.
      for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const Point& point : {fan[0], fan[i - 1], fan[i]})
          vertices.push_back(VertexAt(point, color));
      }
    }
  }
  return vertices;
}

float PixelsUnder(std::span<const SDL_Vertex> triangles) {
  float pixels = 0;
  for (std::size_t i = 2; i < triangles.size(); i += 3) {
    const SDL_FPoint a = triangles[i - 2].position;
    const SDL_FPoint b = triangles[i - 1].position;
    const SDL_FPoint c = triangles[i].position;
    // Half the cross product of two sides, made positive for either winding. Overlapping triangles
    // count each time.
    pixels += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return pixels;
}

}  // namespace lantern

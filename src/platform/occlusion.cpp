#include "platform/occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/solid_parts.h"

namespace lantern {
namespace {

// As shares of the window. Below these the extra pieces would cost more than the pixels saved.
constexpr float kSmallestHole = 0.0004f;
constexpr float kSmallestCover = 0.004f;
// Of a quad and a cover, one must be this large for the quad to be cut.
constexpr float kLarge = 0.02f;

// A rectangle by its corners, which is the quicker form to cut.
struct Box {
  static Box Of(const Rect& rect) { return {rect.min(), rect.max()}; }
  static Box Around(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
  }

  bool empty() const { return !(low.x < high.x && low.y < high.y); }
  float area() const { return empty() ? 0 : (high.x - low.x) * (high.y - low.y); }
  Box Within(const Box& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
  }
  bool operator==(const Box&) const = default;

  Vec2 low;
  Vec2 high;
};

bool IsUpright(const Quad& quad) {
  constexpr float kTolerance = 0.01f;
  const auto& [top_left, top_right, bottom_right, bottom_left] = quad.corners;
  return glm::distance(top_right, Vec2(bottom_right.x, top_left.y)) < kTolerance &&
         glm::distance(bottom_left, Vec2(top_left.x, bottom_right.y)) < kTolerance;
}

// For an upright quad, which may be mirrored.
Quad CutTo(Quad quad, const Box& area) {
  quad.clip.reset();
  if (area == Box::Around(quad)) return quad;
  const Vec2 origin = quad.corners[0];
  const Vec2 extent = quad.corners[2] - origin;
  for (Vec2& corner : quad.corners) corner = glm::clamp(corner, area.low, area.high);
  quad.uv = Rect::Between(quad.uv.At((quad.corners[0] - origin) / extent),
                          quad.uv.At((quad.corners[2] - origin) / extent));
  return quad;
}

// The pixels whose centres an upright quad takes from this part of its texture.
Box PixelsFrom(const Quad& quad, const Rect& part) {
  // Short of a half, so that a centre on the very edge is not counted on.
  constexpr float kReach = 0.45f;
  const Box shown = Box::Of(part).Within(Box::Of(quad.uv));
  if (shown.empty()) return {};
  const auto pixel = [&quad](Vec2 uv) {
    return glm::mix(quad.corners[0], quad.corners[2], (uv - quad.uv.min()) / quad.uv.size());
  };
  const Vec2 a = pixel(shown.low);
  const Vec2 b = pixel(shown.high);
  return {glm::ceil(glm::min(a, b) - kReach), glm::floor(glm::max(a, b) + kReach)};
}

// Takes quads from front to back, and remembers what each hides.
class Cutter {
 public:
  explicit Cutter(Vec2 window) : window_{Vec2(0), window} {}

  void Add(const Quad& quad) {
    const Box bounds = Box::Around(quad);
    const Box shown = bounds.Within(window_).Within(quad.clip ? Box::Of(*quad.clip) : window_);
    if (shown.empty() || !std::isfinite(bounds.area())) return;
    if (IsUpright(quad)) return AddUpright(CutTo(quad, shown), shown);

    const auto hides = [&shown](const Box& cover) { return shown.Within(cover) == shown; };
    if (std::ranges::none_of(large_covers_, hides)) visible_.push_back(quad);
  }

  std::vector<Quad> BackToFront() && {
    std::ranges::reverse(visible_);
    return std::move(visible_);
  }

 private:
  float Share(const Box& box) const { return box.area() / window_.area(); }

  void AddUpright(const Quad& quad, const Box& bounds) {
    pieces_.assign(1, bounds);
    for (const Box& cover : large_covers_) Remove(cover);
    if (Share(bounds) >= kLarge) {
      for (const Rect& part : ClearParts(*quad.texture)) Remove(PixelsFrom(quad, part));
      for (const Box& cover : small_covers_) Remove(cover);
    }
    for (const Box& piece : pieces_) visible_.push_back(CutTo(quad, piece));

    if (Share(bounds) < kSmallestCover || quad.color.a < 1 || quad.blend != Blend::kNormal) return;
    for (const Rect& part : SolidParts(*quad.texture)) {
      const Box cover = PixelsFrom(quad, part);
      if (Share(cover) < kSmallestCover) continue;
      (Share(cover) < kLarge ? small_covers_ : large_covers_).push_back(cover);
    }
  }

  void Remove(const Box& cover) {
    for (std::size_t i = pieces_.size(); i-- > 0;) {
      const Box piece = pieces_[i];
      const Box hole = piece.Within(cover);
      if (hole.empty() || (hole != piece && Share(hole) < kSmallestHole)) continue;
      pieces_[i] = pieces_.back();
      pieces_.pop_back();
      for (const Box& side :
           {Box{piece.low, {piece.high.x, hole.low.y}}, Box{{piece.low.x, hole.high.y}, piece.high},
            Box{{piece.low.x, hole.low.y}, {hole.low.x, hole.high.y}},
            Box{{hole.high.x, hole.low.y}, {piece.high.x, hole.high.y}}}) {
        if (!side.empty()) pieces_.push_back(side);
      }
    }
  }

  Box window_;
  std::vector<Box> large_covers_;
  std::vector<Box> small_covers_;
  // What is left of the quad in hand.
  std::vector<Box> pieces_;
  std::vector<Quad> visible_;
};

}  // namespace

Rect BoundsOf(const Quad& quad) {
  const auto [low, high] = Box::Around(quad);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<Quad> VisibleQuads(const DrawList& list, Vec2 window) {
  Cutter cutter(window);
  for (auto quad = list.quads.rbegin(); quad != list.quads.rend(); ++quad) cutter.Add(*quad);
  return std::move(cutter).BackToFront();
}

}  // namespace lantern

#include "platform/batches.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace lantern {
namespace {

bool IsUpright(const Quad& quad) {
  constexpr float kTolerance = 0.01f;
  const auto& [top_left, top_right, bottom_right, bottom_left] = quad.corners;
  return glm::distance(top_right, Vec2(bottom_right.x, top_left.y)) < kTolerance &&
         glm::distance(bottom_left, Vec2(top_left.x, bottom_right.y)) < kTolerance;
}

// For an upright quad, which may be mirrored.
void CutTo(Quad& quad, const Rect& area) {
  const Vec2 origin = quad.corners[0];
  const Vec2 extent = quad.corners[2] - origin;
  for (Vec2& corner : quad.corners) corner = glm::clamp(corner, area.min(), area.max());
  const auto in_texture = [&](Vec2 corner) {
    return glm::clamp(quad.uv.At((corner - origin) / extent), 0.f, 1.f);
  };
  quad.uv = Rect::Between(in_texture(quad.corners[0]), in_texture(quad.corners[2]));
  quad.clip.reset();
}

// For each small square of the window, the last batch that draws on it.
class Coverage {
 public:
  explicit Coverage(Vec2 window)
      : cell_size_(window / Vec2(kColumns, kRows)), cells_(std::size_t{kColumns} * kRows) {}

  std::size_t LastUnder(const Rect& area) {
    std::uint32_t last = 0;
    ForEachRow(area, [&last](auto row) { last = std::max(last, std::ranges::max(row)); });
    return last;
  }

  void Cover(const Rect& area, std::size_t batch) {
    ForEachRow(area, [batch](auto row) { std::ranges::fill(row, batch); });
  }

 private:
  static constexpr int kColumns = 72;
  static constexpr int kRows = 128;

  void ForEachRow(const Rect& area, const auto& visit) {
    const auto cell_at = [this](Vec2 pixel) {
      return glm::clamp(glm::ivec2(pixel / cell_size_), {0, 0}, {kColumns - 1, kRows - 1});
    };
    const glm::ivec2 first = cell_at(area.min());
    const glm::ivec2 last = cell_at(area.max());
    for (int row = first.y; row <= last.y; ++row) {
      visit(std::span(cells_).subspan(row * kColumns + first.x, last.x - first.x + 1));
    }
  }

  Vec2 cell_size_;
  std::vector<std::uint32_t> cells_;
};

}  // namespace

Rect BoundsOf(const Quad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  return Rect::Between(glm::min(glm::min(a, b), glm::min(c, d)),
                       glm::max(glm::max(a, b), glm::max(c, d)));
}

std::vector<Batch> MakeBatches(const DrawList& list, Vec2 window) {
  const Rect whole = Rect::Between(Vec2(0), window);
  std::vector<Batch> batches;
  Coverage coverage(window);
  for (Quad quad : list.quads) {
    const Rect bounds = BoundsOf(quad);
    const Rect shown = bounds.Intersect(whole).Intersect(quad.clip.value_or(whole));
    if (shown.empty() || !std::isfinite(bounds.width + bounds.height)) continue;
    if (quad.clip && IsUpright(quad)) CutTo(quad, shown);

    const Batch::State state{
        .texture = quad.texture,
        .opaque = quad.texture->opaque && quad.color.a >= 1 && quad.blend == Blend::kNormal,
        .clip = quad.clip};
    std::size_t index = coverage.LastUnder(shown);
    while (index < batches.size() && batches[index].state != state) ++index;
    if (index == batches.size()) batches.push_back({.state = state});
    batches[index].quads.push_back(quad);
    coverage.Cover(shown, index);
  }
  return batches;
}

}  // namespace lantern

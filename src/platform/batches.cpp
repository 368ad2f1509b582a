/*
 * Puts each visible quad, in the order given, into the earliest batch that can take it without
 * changing the picture. A coarse grid over the window remembers which batch last drew on each
 * cell, so one lookup tells how far back a quad may move. The search runs forward from there to a
 * batch of equal state, or adds one at the end, and the grid is then marked with the result.
 */
#include "platform/batches.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/occlusion.h"

namespace lantern {
namespace {

// For each small square of the window, the last batch that draws on it.
class Coverage {
 public:
  explicit Coverage(Vec2 window)
      : cell_size_(window / Vec2(kColumns, kRows)), cells_(std::size_t{kColumns} * kRows) {}

  std::size_t LastUnder(const Rect& area) {
    // Zero means an untouched cell as well as batch 0, because in both cases the search may start
    // at the front.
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
      return glm::ivec2(glm::clamp(pixel / cell_size_, Vec2(0), Vec2(kColumns - 1, kRows - 1)));
    };
    // Both corner cells count. In a 720 by 1280 window a cell is 10 by 10, so an area from (15,
    // 25) to (34, 40) takes columns 1 to 3 and rows 2 to 4.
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

std::vector<Batch> MakeBatches(const DrawList& list, Vec2 window) {
  std::vector<Batch> batches;
  Coverage coverage(window);
  for (const Quad& quad : VisibleQuads(list, window)) {
    const Rect shown = BoundsOf(quad);
    const Batch::State state{
        .texture = quad.texture,
        .opaque = quad.texture->opaque && quad.color.a >= 1 && quad.blend == Blend::kNormal};
    std::size_t index = coverage.LastUnder(shown);
    while (index < batches.size() && batches[index].state != state) ++index;
    if (index == batches.size()) batches.push_back({.state = state});
    batches[index].quads.push_back(quad);
    // The index is never below what LastUnder found here, so a cell's number can only grow.
    coverage.Cover(shown, index);
  }
  return batches;
}

}  // namespace lantern

// Sorts a frame's quads into as few draw calls as will give the same picture. A quad moves back to
// join an earlier batch whenever nothing drawn since then lies under it.
#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace lantern {

struct Batch {
  // What all of its quads have in common.
  struct State {
    const Texture* texture = nullptr;
    bool opaque = false;

    bool operator==(const State&) const = default;
  };

  State state;
  std::vector<Quad> quads;
};

std::vector<Batch> MakeBatches(const DrawList& list, Vec2 window);

}  // namespace lantern

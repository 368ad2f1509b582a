// What one frame looks like: textured quads from back to front. The engine fills the list without
// changing the world, and the platform's renderer batches and draws it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/sprite.h"

namespace lantern {

enum class Blend { kNormal, kAdditive };

struct Quad {
  // Window pixels from the top left, for the texture's top left, top right, bottom right and bottom
  // left in that order.
  std::array<Vec2, 4> corners;
  const Texture* texture = nullptr;
  // Always within 0 to 1.
  Rect uv;
  Color color;
  Blend blend = Blend::kNormal;
  // In window pixels.
  std::optional<Rect> clip;
};

struct DrawList {
  Color background = kBlack;
  std::vector<Quad> quads;
};

// Where an object stands on the screen, and what its ancestors do to it.
struct Placement {
  // From the object's own space to window pixels, before the division by w.
  Matrix to_window{1};
  Rect rect;
  float alpha = 1;
  std::optional<Rect> clip;

  Vec2 ToWindow(Vec2 local) const;
  // The window pixels that a local rectangle covers, unclipped.
  Rect Bounds(const Rect& local) const;
  float PixelsPerUnit() const;
};

// Draws in one object's own space (y up).
class Painter {
 public:
  Painter(DrawList& list, const Placement& placement) : list_(list), placement_(placement) {}

  const Placement& placement() const { return placement_; }
  // A painter for something moved, turned and scaled within this space.
  Painter Moved(Vec2 offset, float degrees = 0, Vec2 scale = Vec2(1)) const;

  void Draw(const Texture& texture, const Rect& area, const Rect& uv, Color color,
            Blend blend = Blend::kNormal);
  // Stretches the sprite over `area`; `part` limits it to a fraction of itself, from the bottom
  // left.
  void Draw(const Sprite& sprite, const Rect& area, Color color, Blend blend = Blend::kNormal,
            const Rect& part = {0, 0, 1, 1});

 private:
  DrawList& list_;
  Placement placement_;
};

}  // namespace lantern

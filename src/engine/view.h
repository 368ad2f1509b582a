// The scene as the player meets it: what is drawn, and what a touch would reach. Looking changes
// nothing, so a run without a display is the same run.
#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace lantern {

class Graphic;
class TouchTarget;

// Good until the scene next changes.
class View {
 public:
  struct Shown {
    const Graphic* graphic;
    Placement placement;
  };
  struct Touchable {
    Handle<TouchTarget> target;
    // In window pixels, cut to the window and to any mask.
    Rect area;
    // False under a CanvasGroup that lets touches through, or outside a Takeover.
    bool takes_touches;
    float alpha;
  };

  View();

  // Both from back to front.
  const std::vector<Shown>& graphics() const { return graphics_; }
  const std::vector<Touchable>& touchables() const { return touchables_; }

  TouchTarget* TargetAt(Vec2 pixel) const;
  void Draw(DrawList& list) const;

 private:
  std::vector<Shown> graphics_;
  std::vector<Touchable> touchables_;
};

}  // namespace lantern

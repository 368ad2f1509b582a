/*
 * Reads a fresh View to list the texts and controls that show at this moment, and turns their
 * rectangles into whole pixels for touches.
 */
#include "app/sight.h"

#include <cmath>

#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/text.h"
#include "engine/view.h"

namespace lantern {

std::vector<SeenText> VisibleTexts() {
  const Rect window = Rect::Between(Vec2(0), Screen::Size());
  const View view;
  std::vector<SeenText> texts;
  for (const auto& [graphic, placement] : view.graphics()) {
    const auto* label = dynamic_cast<const Text*>(graphic);
    // Both opacities multiply: 0.1 on a label placed at 0.1 gives 0.01, which is under the limit.
    if (!label || label->color.a * placement.alpha < kFaintestSeen ||
        label->visible_characters == 0)
      continue;
    const Rect rect = placement.Bounds(label->InkBounds());
    // A text without a clip is cut by the window alone.
    if (rect.Intersect(window).Intersect(placement.clip.value_or(window)).empty()) continue;
    texts.push_back({label->PlainText(), rect, label->Overflows()});
  }
  return texts;
}

std::vector<SeenControl> VisibleControls() {
  const View view;
  std::vector<SeenControl> controls;
  for (const View::Touchable& touchable : view.touchables()) {
    const auto* control = dynamic_cast<const Control*>(touchable.target.get());
    if (!control || touchable.area.empty() || touchable.alpha < kFaintestSeen) continue;
    const bool listens = control->interactable && control->started();
    const std::optional<Vec2> pixel = TouchPixel(touchable.area);
    // Something drawn in front may take the touch, so the view is asked who would get it.
    controls.push_back({control->object().name, touchable.area,
                        listens && pixel && view.TargetAt(*pixel) == control});
  }
  return controls;
}

Rect WholePixels(const Rect& rect) {
  // The edges are rounded and not the size: from 0.4 to 1.6 becomes 0 to 2, so touching rectangles
  // still touch.
  const Vec2 low(std::round(rect.x), std::round(rect.y));
  const Vec2 high(std::round(rect.max().x), std::round(rect.max().y));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vec2> TouchPixel(const Rect& rect) {
  const Rect whole = WholePixels(rect);
  if (whole.empty()) return std::nullopt;
  return whole.min() + glm::floor(whole.size() / 2.f);
}

}  // namespace lantern

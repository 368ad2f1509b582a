/*
 * Picks the side of the screen that a canvas is fitted to, again whenever the size changes.
 */
#include "frontend/adjust_canvas.h"

#include <cmath>

#include "engine/canvas.h"

namespace lantern {

float RoundedAspect(Vec2 screen) {
  // 1080 by 1920 gives 1.777..., rounded to 1.78; that equals kReferenceAspect, so Adjust fits the
  // width.
  const double ratio = screen.y / screen.x;
  return static_cast<float>(std::nearbyint(ratio * 100) / 100);
}

void AdjustCanvas::Update() {
  if (Screen::Size() != adjusted_for_) Adjust();
}

void AdjustCanvas::Adjust() {
  adjusted_for_ = Screen::Size();
  const bool wide = RoundedAspect(adjusted_for_) < kReferenceAspect;
  object().Get<Canvas>()->SetFit(wide ? Canvas::Fit::kHeight : Canvas::Fit::kWidth);
}

}  // namespace lantern

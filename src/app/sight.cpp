#include "app/sight.h"

#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/text.h"
#include "engine/view.h"

namespace lantern {
namespace {

constexpr float kFaintestSeen = 0.02f;

}  // namespace

std::vector<SeenText> VisibleTexts() {
  const Rect window = Rect::Between(Vec2(0), Screen::Size());
  const View view;
  std::vector<SeenText> texts;
  for (const auto& [graphic, placement] : view.graphics()) {
    const auto* label = dynamic_cast<const Text*>(graphic);
    if (!label || label->color.a * placement.alpha < kFaintestSeen ||
        label->visible_characters == 0)
      continue;
    const Rect rect = placement.Bounds(label->InkBounds());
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
    controls.push_back({control->object().name, touchable.area,
                        listens && view.TargetAt(touchable.area.centre()) == control});
  }
  return controls;
}

}  // namespace lantern

/*
 * Bends a text by giving it a function that turns a horizontal position into a height and an
 * angle. A routine started with the component compares the text, scale and curve with those it
 * last used, and builds a new function only after a change.
 */
#include "frontend/text_warp.h"

#include <algorithm>
#include <cmath>

#include "data/translation.h"
#include "engine/text.h"

namespace lantern {
namespace {

float LanguageFactor(DTranslation::eLanguage language) {
  using enum TableLanguage;
  if (language == zh_CN || language == zh_TW || language == ja || language == ko) return 0.6f;
  if (language == fr || language == de || language == ru) return 0.7f;
  return 0.9f;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than `time`, so the keys must be sorted by time. With the default
  // keys, 0.125 falls halfway between 0 and 0.25 and gives 1, half of the way up to 2.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& previous = *(next - 1);
  return Lerp(previous.value, next->value, glm::smoothstep(previous.time, next->time, time));
}

void VertexAttributeModifier::Awake() { m_TextComponent = object().Get<Text>(); }

void VertexAttributeModifier::Start() {
  CurveScale *= LanguageFactor(DTranslation::language());
  StartRoutine(WarpText());
}

Routine VertexAttributeModifier::WarpText() {
  std::string bent_text;
  float bent_scale = CurveScale;
  AnimationCurve bent_curve = CopyAnimationCurve(VertexCurve);
  while (m_TextComponent) {
    const bool changed =
        m_TextComponent->text != bent_text || CurveScale != bent_scale || VertexCurve != bent_curve;
    // A text without characters is not recorded as bent, so the change stays pending until there
    // is something to bend.
    if (!changed || m_TextComponent->CharacterCount() == 0) {
      co_await NextFrame();
      continue;
    }
    bent_text = m_TextComponent->text;
    bent_scale = CurveScale;
    bent_curve = CopyAnimationCurve(VertexCurve);
    Bend();
    co_await Seconds(0.025f);
  }
}

void VertexAttributeModifier::Bend() {
  // The old bend comes off first, so that the bounds are taken with no warp set.
  m_TextComponent->warp = nullptr;
  const Rect bounds = m_TextComponent->InkBounds();
  // The function divides by the width of these bounds.
  if (bounds.empty()) return;
  // The function holds its own copies, so later edits to the curve or scale show only after the
  // next Bend.
  m_TextComponent->warp = [bounds, curve = VertexCurve, scale = CurveScale](float x) {
    constexpr float kStep = 0.0001f;
    const float along = (x - bounds.x) / bounds.width;
    const float height = curve.Evaluate(along) * scale;
    const float rise = curve.Evaluate(along + kStep) * scale - height;
    // The angle comes from the rise over a tiny step, and the step is scaled by the width to match
    // the height's units: 0.02 for a text 200 wide.
    return Text::Bend{{0, height}, Degrees(std::atan2(rise, bounds.width * kStep))};
  };
}

}  // namespace lantern

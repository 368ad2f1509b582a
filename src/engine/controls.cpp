/*
 * Turns pointer calls into clicks, switched states, slider values and scrolling. Toggle and Slider
 * store their new state before raising an event, so handlers read the new value. ScrollView moves
 * its content during the drag and measures the finger's speed once per frame in Update, which
 * carries the glide on after release.
 */
#include "engine/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/time.h"

namespace lantern {

Rect BoxCollider::TouchArea(const Rect& /*rect*/) const {
  return Rect::Between(offset - size / 2.f, offset + size / 2.f);
}

void Button::OnPointerDown(Vec2 /*pixel*/) { pressed_ = interactable; }

void Button::OnPointerUp(bool inside) {
  // The press is cleared before onClick runs; a click needs the button interactable at both press
  // and release.
  if (std::exchange(pressed_, false) && inside && interactable) onClick();
}

Toggle::Toggle() {
  onClick.Add(this, [this] { SetOn(!is_on_); });
}

void Toggle::SetOn(bool on) {
  // Set even without a change, so a mark assigned later can be brought in line.
  if (mark) mark->SetActive(on);
  if (std::exchange(is_on_, on) != on) onValueChanged(on);
}

void Slider::SetValue(float value) {
  // Rounded first, then clamped: 2.7 with a maximum of 2.5 becomes 3 and then 2.5.
  value = std::clamp(whole_numbers ? std::round(value) : value, min_value, max_value);
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onValueChanged(value);
}

void Slider::Show() {
  const float fraction = max_value > min_value ? (value_ - min_value) / (max_value - min_value) : 0;
  if (fill) fill->fill_amount = fraction;
  if (knob) knob->SetAnchor({Clamp01(fraction), 0.5f});
}

void Slider::OnPointerDrag(Vec2 pixel) {
  const Rect rect = object().LocalRect();
  if (!interactable || rect.empty()) return;
  // With the rectangle from -100, width 200 and the finger at 50, the share is 0.75; SetValue
  // clamps a finger dragged past the ends.
  SetValue(Lerp(min_value, max_value, (LocalPoint(object(), pixel).x - rect.x) / rect.width));
}

float ScrollView::Slack() const {
  return std::max(content->LocalRect().size()[axis_] - object().LocalRect().size()[axis_], 0.f);
}

float ScrollView::Scrolled() const {
  const float content_start = content->LocalPosition()[axis_] + content->LocalRect().min()[axis_];
  return object().LocalRect().min()[axis_] - content_start;
}

void ScrollView::ScrollTo(float distance) {
  // The content moves against the distance: from 200 scrolled to 250 it shifts by -50.
  content->anchored_position[axis_] += Scrolled() - std::clamp(distance, 0.f, Slack());
}

float ScrollView::NormalizedPosition() const { return Slack() > 0 ? Scrolled() / Slack() : 0; }

void ScrollView::SetNormalizedPosition(float position) {
  speed_ = 0;
  ScrollTo(std::isnan(position) ? 0 : position * Slack());
}

void ScrollView::OnPointerDown(Vec2 pixel) {
  held_ = true;
  speed_ = 0;
  finger_ = LocalPoint(object(), pixel)[axis_];
}

void ScrollView::OnPointerDrag(Vec2 pixel) {
  const float finger = LocalPoint(object(), pixel)[axis_];
  const float moved = std::exchange(finger_, finger) - finger;
  dragged_this_frame_ += moved;
  ScrollTo(Scrolled() + moved);
}

void ScrollView::Update() {
  constexpr float kSpeedKeptPerFrame = 0.95f;
  constexpr float kSlowestGlide = 5;
  if (!content) return;
  const float dragged = std::exchange(dragged_this_frame_, 0);
  if (held_) {
    // Eased over frames, so one still frame before release does not kill the fling: 1000 falls to
    // 650.
    speed_ = Lerp(speed_, dragged / Time::kRealDelta, 0.35f);
    return;
  }
  speed_ = std::abs(speed_) < kSlowestGlide ? 0 : speed_ * kSpeedKeptPerFrame;
  // Also while at rest, since the window may have grown past the content's end.
  ScrollTo(Scrolled() + speed_ * Time::kRealDelta);
}

}  // namespace lantern

/*
 * Moves objects a little each frame. PopIn writes the scale outright until it is done, while
 * Oscillation passes on differences and Spin adds to the angle it finds.
 */
#include "scenes/kit/motion.h"

#include <cmath>

#include "engine/ease.h"
#include "engine/time.h"

namespace lantern {

void PopIn::OnEnable() {
  rest_ = object().scale;
  object().scale = rest_ * from_scale_;
  elapsed_ = 0;
  moving_ = true;
}

void PopIn::OnDisable() {
  // Cut short, it must put the full scale back, or the next OnEnable would take a half-grown one
  // for its rest.
  if (std::exchange(moving_, false)) object().scale = rest_;
}

void PopIn::Animate() {
  constexpr float kSeconds = 0.28f;
  if (!moving_) return;
  elapsed_ += Time::kRealDelta;
  const float progress = (elapsed_ - delay_) / kSeconds;
  object().scale = rest_ * Lerp(from_scale_, 1.f, Eased(Ease::kOutBack, progress));
  moving_ = progress < 1;
}

void Oscillation::Animate() {
  const auto turns = static_cast<float>(std::fmod(Time::RealNow() / period_ + phase_, 1.0));
  const float now = amount_ * std::sin(turns * 2 * kPi);
  Shift(std::exchange(shown_, now), now);
}

void Spin::Animate() {
  object().rotation.z = std::fmod(object().rotation.z + speed_ * Time::kRealDelta, 360.f);
}

}  // namespace lantern

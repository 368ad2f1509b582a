/*
 * Rectangle arithmetic, blending of colours and two ways to approach a target, by a limited step
 * or by a damped spring. The SmoothDamp overloads share one template, and the velocity they update
 * is all that lasts between calls.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace lantern {

Rect Rect::Between(Vec2 a, Vec2 b) {
  const Vec2 low = glm::min(a, b);
  const Vec2 size = glm::abs(b - a);
  return {low.x, low.y, size.x, size.y};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersect(const Rect& other) const {
  const Vec2 low = glm::max(min(), other.min());
  // Apart, the rectangles would give a far corner below the near one, which Between would turn
  // into a real area. Raising it to `low` leaves a side of zero instead.
  return Between(low, glm::max(low, glm::min(max(), other.max())));
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << '[' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ']';
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

namespace {

template <typename T>
T Damp(T from, T to, T& velocity, float smooth_time, float max_speed, float dt) {
  // Keeps the division below finite when the smooth time is zero.
  smooth_time = std::max(smooth_time, 1e-4f);
  const float stiffness = 2 / smooth_time;
  const float decay = std::exp(-stiffness * dt);

  T gap = from - to;
  const float reach = max_speed * smooth_time;
  // Limits speed by pulling the target nearer; an infinite max_speed never does.
  if (glm::length(gap) > reach) gap *= reach / glm::length(gap);

  const T drift = (velocity + gap * stiffness) * dt;
  const T next = from - gap + (gap + drift) * decay;
  velocity = (velocity - drift * stiffness) * decay;
  // A positive product means that the step went past the target, so it stops there at rest.
  if (glm::dot(to - from, next - to) <= 0) return next;
  velocity = T(0);
  return to;
}

}  // namespace

float SmoothDamp(float from, float to, float& velocity, float smooth_time, float max_speed,
                 float dt) {
  return Damp(from, to, velocity, smooth_time, max_speed, dt);
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smooth_time, float max_speed, float dt) {
  return Damp(from, to, velocity, smooth_time, max_speed, dt);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smooth_time, float max_speed, float dt) {
  return Damp(from, to, velocity, smooth_time, max_speed, dt);
}

}  // namespace lantern

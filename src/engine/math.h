// Vectors, rectangles, colours and the few curves that the game moves things along.
// The world is left-handed with y up; angles are degrees.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <iosfwd>
#include <limits>

namespace lantern {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

// Not clamped, so that an ease may overshoot.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Covers x to x + width and y to y + height, whichever way y points.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect Between(Vec2 a, Vec2 b);
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 centre() const { return At({0.5f, 0.5f}); }
  Vec2 At(Vec2 fraction) const { return min() + size() * fraction; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 point) const;
  Rect Intersect(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// As "[x, y, width, height]", for logs and failed checks.
std::ostream& operator<<(std::ostream& out, const Rect& rect);

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);
float MoveTowards(float from, float to, float max_step);

// Critically damped approach that never overshoots. The caller keeps `velocity` between frames.
float SmoothDamp(float from, float to, float& velocity, float smooth_time, float max_speed,
                 float dt);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smooth_time, float max_speed, float dt);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smooth_time, float max_speed, float dt);
inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

}  // namespace lantern

/*
 * Turns rectangles in an object's own space into quads of window pixels at the end of a DrawList,
 * so what is drawn later lies in front. Placement does the projection; a Painter joins one to the
 * list, and Moved gives another painter for the same list. Drawing a sprite settles which copy and
 * which region of its texture to use, then goes through the texture overload, which drops what
 * cannot be seen.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"

namespace lantern {
namespace {

constexpr float kNearestDepth = 0.01f;
constexpr float kSmallCopyBelow = 0.55f;
constexpr float kFaintestAlpha = 1.f / 255;
constexpr std::array<Vec2, 4> kCorners{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};

Rect Window() { return Rect::Between(Vec2(0), Screen::Size()); }

}  // namespace

// Local z is 0, so column 2 of the matrix plays no part. The floor on w prevents a division by
// zero.
Vec2 Placement::ToWindow(Vec2 local) const {
  const Vec4 projected = to_window[0] * local.x + to_window[1] * local.y + to_window[3];
  return Vec2(projected) / std::max(projected.w, kNearestDepth);
}

Rect Placement::Bounds(const Rect& local) const {
  Vec2 low = ToWindow(local.min());
  Vec2 high = low;
  for (const Vec2 corner : kCorners) {
    const Vec2 pixel = ToWindow(local.At(corner));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return Rect::Between(low, high);
}

float Placement::PixelsPerUnit() const { return glm::distance(ToWindow({0, 0}), ToWindow({0, 1})); }

Painter Painter::Moved(Vec2 offset, float degrees, Vec2 scale) const {
  const Matrix& base = placement_.to_window;
  const float sine = std::sin(Radians(degrees));
  const float cosine = std::cos(Radians(degrees));
  Placement moved = placement_;
  moved.to_window[0] = (base[0] * cosine + base[1] * sine) * scale.x;
  moved.to_window[1] = (base[1] * cosine - base[0] * sine) * scale.y;
  // Built from the columns before the turn and the scale, so the offset counts in the units of the
  // space moved from.
  moved.to_window[3] = base[0] * offset.x + base[1] * offset.y + base[3];
  return {list_, moved};
}

void Painter::Draw(const Texture& texture, const Rect& area, const Rect& uv, Color color,
                   Blend blend) {
  color.a = Clamp01(color.a) * placement_.alpha;
  // The w of the last column is the depth of the local origin. When that is too near, the whole
  // quad goes, even if some corners lie further off.
  if (color.a < kFaintestAlpha || area.empty() || placement_.to_window[3].w < kNearestDepth) return;
  if (placement_.Bounds(area).Intersect(placement_.clip.value_or(Window())).empty()) return;

  Quad quad{.texture = &texture, .uv = uv, .color = color, .blend = blend, .clip = placement_.clip};
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    quad.corners[i] = placement_.ToWindow(area.At(kCorners[i]));
  }
  list_.quads.push_back(quad);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color, Blend blend,
                   const Rect& part) {
  // For a sprite 100 high and a screen scale of 2, the small copy takes over below 110 pixels.
  if (sprite.small && area.height * placement_.PixelsPerUnit() <
                          sprite.size.y * Screen::Scale() * kSmallCopyBelow) {
    return Draw(*sprite.small, area, color, blend, part);
  }
  // Only `content` has texture behind it. If it spans 0.25 to 0.75 across and `part` spans 0 to
  // 0.5, then 0.25 to 0.5 is drawn, with the left half of `uv`.
  const Rect shown = sprite.content.Intersect(part);
  if (shown.empty()) return;
  const auto in_texture = [&sprite](Vec2 fraction) {
    const Vec2 in_content = (fraction - sprite.content.min()) / sprite.content.size();
    return sprite.uv.At({in_content.x, 1 - in_content.y});
  };
  const Vec2 corner = area.At(shown.min());
  const Vec2 extent = area.size() * shown.size();
  Draw(*sprite.texture, {corner.x, corner.y, extent.x, extent.y},
       Rect::Between(in_texture(shown.min()), in_texture(shown.max())), color, blend);
}

}  // namespace lantern

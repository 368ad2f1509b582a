/*
 * Builds the matrices that carry object space to window pixels, and inverts them for touches.
 * PlacementOf picks a canvas among an object's parents, or else the main camera, and the point and
 * rectangle functions rest on that choice. Screen::SetSize stores the window size and makes the
 * root canvases recompute theirs.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/draw_list.h"
#include "engine/run_state.h"

namespace lantern {
namespace {

struct Display {
  Vec2 size{540, 960};
  Handle<Camera> camera;
};

Placement PlacementOf(const Object& object) {
  Matrix to_window(1);
  if (const auto* canvas = object.GetInParents<Canvas>()) {
    to_window = canvas->WorldToWindow();
  } else if (const Camera* camera = Camera::Main()) {
    to_window = camera->WorldToWindow();
  }
  return {.to_window = to_window * object.LocalToWorld()};
}

}  // namespace

Vec2 Screen::Size() { return RunState<Display>().size; }

float Screen::Scale() {
  const Vec2 ratio = Size() / kReference;
  return std::min(ratio.x, ratio.y);
}

void Screen::SetSize(Vec2 pixels) {
  // At least one pixel a side, so the scales that are divided by stay above zero.
  RunState<Display>().size = glm::max(pixels, Vec2(1));
  for (Object* root : RootObjects()) {
    if (auto* canvas = root->Get<Canvas>()) canvas->Resize();
  }
}

Canvas::Canvas(int order, Vec2 reference, Fit fit)
    : order(order), reference_(reference), fit_(fit) {
  Resize();
}

void Canvas::SetFit(Fit fit) {
  fit_ = fit;
  Resize();
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Screen::Size() / reference_;
  // A 1080 by 1080 window over the 1080 by 1920 reference has ratios 1 and 0.5625; kWhole takes
  // 0.5625, and Resize makes the canvas 1920 units square.
  if (fit_ == Fit::kWhole) return std::min(ratio.x, ratio.y);
  return fit_ == Fit::kWidth ? ratio.x : ratio.y;
}

void Canvas::Resize() { object().size = Screen::Size() / PixelsPerUnit(); }

Matrix Canvas::WorldToWindow() const {
  Matrix matrix(1);
  matrix[0].x = PixelsPerUnit();
  // Canvas y points up and window y down; the origin lands in the window's centre.
  matrix[1].y = -PixelsPerUnit();
  matrix[3] = Vec4(Screen::Size() / 2.f, 0, 1);
  return matrix;
}

Vec2 Canvas::WindowToWorld(Vec2 pixel) const {
  return (pixel - Screen::Size() / 2.f) * Vec2(1, -1) / PixelsPerUnit();
}

Camera* Camera::Main() {
  Camera* camera = RunState<Display>().camera.get();
  return camera && camera->running() ? camera : nullptr;
}

void Camera::OnEnable() { RunState<Display>().camera = this; }

Matrix Camera::WorldToWindow() const {
  const Vec2 window = Screen::Size();
  // A 540 by 1200 window at 9/16 gives min(1200, 960), so 960.
  const float frame_height = std::min(window.y, window.x / frame_aspect);
  const float focal_length = frame_height / 2 / std::tan(Radians(field_of_view) / 2);
  Matrix lens(0);
  lens[0].x = focal_length;
  lens[1].y = -focal_length;
  // The last 1 copies depth into w, and the division by w in WindowPoint makes far things small.
  lens[2] = Vec4(window.x / 2, window.y / 2 - lens_shift * frame_height, 0, 1);
  return lens * glm::inverse(object().LocalToWorld());
}

Vec2 WindowPoint(const Object& object, Vec3 local) {
  const Vec4 projected = PlacementOf(object).to_window * Vec4(local, 1);
  return Vec2(projected) / projected.w;
}

Rect WindowRect(const Object& object) { return PlacementOf(object).Bounds(object.LocalRect()); }

Vec2 LocalPoint(const Object& object, Vec2 pixel) {
  const Matrix to_window = PlacementOf(object).to_window;
  const glm::mat2 axes{Vec2(to_window[0]), Vec2(to_window[1])};
  // An object scaled to nothing has no inverse, so any pixel maps to its origin.
  if (glm::determinant(axes) == 0) return Vec2(0);
  return glm::inverse(axes) * (pixel - Vec2(to_window[3]));
}

}  // namespace lantern

// The two ways onto the screen. What stands under a Canvas is drawn flat, in canvas units;
// everything else stands on the stage and is seen through the main Camera.
#pragma once

#include "engine/object.h"

namespace lantern {

namespace Screen {

// The window in pixels.
Vec2 Size();
void SetSize(Vec2 pixels);

// The canvas that the art is drawn for, and the pixels to one of its units when all of it shows.
inline constexpr Vec2 kReference{1080, 1920};
float Scale();

}  // namespace Screen

// Sits on an object at the top of the scene and keeps that object's rectangle over the whole
// window.
class Canvas final : public Component {
 public:
  // Which of the reference's sides the window matches; kWhole picks the one that shows all of it.
  enum class Fit { kWidth, kHeight, kWhole };

  explicit Canvas(int order = 0, Vec2 reference = Screen::kReference, Fit fit = Fit::kWhole);

  void SetFit(Fit fit);
  float PixelsPerUnit() const;
  Matrix WorldToWindow() const;
  Vec2 WindowToWorld(Vec2 pixel) const;
  // Called when the window has changed its size.
  void Resize();

  int order;

 private:
  Vec2 reference_;
  Fit fit_;
};

// Looks along its object's z axis.
class Camera final : public Component {
 public:
  // The camera enabled last, or null.
  static Camera* Main();

  void OnEnable() override;
  Matrix WorldToWindow() const;

  // Vertical, in degrees, across a frame of `frame_aspect` that just fits into the window: a taller
  // window sees more above and below, a wider one more at the sides.
  float field_of_view = 60;
  float frame_aspect = 9.f / 16;
  // Where the line of sight meets the screen: from the centre, upwards, in heights of that frame.
  float lens_shift = 0;
  Color background = kBlack;
};

// Where a point of an object's own space appears, in window pixels from the top left.
Vec2 WindowPoint(const Object& object, Vec3 local = Vec3(0));
// The window pixels that an object's rectangle covers.
Rect WindowRect(const Object& object);
// The point of a canvas object's own space that lies under a window pixel.
Vec2 LocalPoint(const Object& object, Vec2 pixel);

}  // namespace lantern

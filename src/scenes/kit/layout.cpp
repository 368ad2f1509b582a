/*
 * Makes objects and sets their rectangles: Box copies a Place into anchor, offset and size, Fill
 * stretches with its parent, and NewCanvas creates an object without a parent to hold the rest.
 */
#include "scenes/kit/layout.h"

#include "engine/canvas.h"

namespace lantern {

Object& Box(Object& parent, std::string name, const Place& place, Vec2 default_size) {
  Object& box = parent.AddChild(std::move(name));
  box.SetAnchor(place.anchor);
  box.anchored_position = place.offset;
  box.size = place.size.value_or(default_size);
  return box;
}

Object& Fill(Object& parent, std::string name, float margin) {
  Object& box = parent.AddChild(std::move(name));
  box.Stretch(margin);
  return box;
}

Object& NewCanvas(std::string name, int order) {
  return Object::Create(std::move(name)).Add<Canvas>(order).object();
}

}  // namespace lantern

// Lines up those of its object's children that are showing, about its centre.
#pragma once

#include "engine/object.h"

namespace lantern {

class Stack final : public Component {
 public:
  // `step` leads from one child to the next: {64, 0} makes a row, {0, -160} a column.
  explicit Stack(Vec2 step) : step_(step) {}

 private:
  void Animate() override;

  Vec2 step_;
};

}  // namespace lantern

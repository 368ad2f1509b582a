// Makes a canvas match the screen's width on tall screens and its height on wide ones.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace lantern {

inline constexpr float kReferenceAspect = 1.78f;

// Height over width, to two decimals.
float RoundedAspect(Vec2 screen);

// Shares its object with the Canvas.
class AdjustCanvas final : public Component {
 public:
  void Awake() override { Adjust(); }

 private:
  // Unlike a phone's screen, a window can change its shape.
  void Update() override;
  void Adjust();

  Vec2 adjusted_for_{0};
};

}  // namespace lantern

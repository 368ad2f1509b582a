// Glides a damage number or a flying tile to a place while it grows or shrinks. Whoever makes the
// object sets the fields straight afterwards, and sees to its removal.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace lantern {

class RiseToTarget final : public Component {
 public:
  void Start() override;

  // An anchored position.
  Vec2 target_pos{0};
  float time_to_target = 0;
  float starting_scale = 1;
  float final_scale = 1;
  // Shown in place of the object's image on arrival.
  Handle<Object> hit_anim;
  // What moves; the component's own object unless set.
  Handle<Object> recttransform;
  bool target_reached = false;
  // Each is called once on arrival; the second only when `index` is 0.
  Callback finishToTarget;
  Callback initWaveShock;
  int index = 0;

 private:
  void Update() override;

  // The velocities of the two glides.
  Vec2 currentPos{0};
  Vec3 currentScale{0};
};

}  // namespace lantern

// Nothing on a screen stands dead still. Each of these moves its own object, in real time, from the
// pose in which it found it.
//
//   Picture(sign, "ui/lantern", Top(0)).object().Add<Sway>();
#pragma once

#include "engine/object.h"

namespace lantern {

// Grows into place with a small overshoot whenever its object is shown.
class PopIn final : public Component {
 public:
  explicit PopIn(float delay = 0, float from_scale = 0.8f)
      : delay_(delay), from_scale_(from_scale) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Animate() override;

  float delay_;
  float from_scale_;
  Vec3 rest_{1};
  float elapsed_ = 0;
  bool moving_ = false;
};

// Moves something to and fro, `amount` to either side, once in `period` seconds.
class Oscillation : public Component {
 public:
  // `phase` is a fraction of the period, to keep neighbours out of step.
  Oscillation(float amount, float period, float phase)
      : amount_(amount), period_(period), phase_(phase) {}

 private:
  void Animate() override;
  // Gets the change since the last frame, so that code may move the object too.
  virtual void Shift(float from, float to) = 0;

  float amount_;
  float period_;
  float phase_;
  float shown_ = 0;
};

class Sway final : public Oscillation {
 public:
  explicit Sway(float degrees = 5, float period = 2.6f, float phase = 0)
      : Oscillation(degrees, period, phase) {}

 private:
  void Shift(float from, float to) override { object().rotation.z += to - from; }
};

class Bob final : public Oscillation {
 public:
  explicit Bob(float height = 12, float period = 2, float phase = 0)
      : Oscillation(height, period, phase) {}

 private:
  void Shift(float from, float to) override { object().anchored_position.y += to - from; }
};

class Pulse final : public Oscillation {
 public:
  explicit Pulse(float growth = 0.05f, float period = 1.4f, float phase = 0)
      : Oscillation(growth, period, phase) {}

 private:
  void Shift(float from, float to) override { object().scale *= (1 + to) / (1 + from); }
};

class Spin final : public Component {
 public:
  explicit Spin(float degrees_per_second = -20) : speed_(degrees_per_second) {}

 private:
  void Animate() override;

  float speed_;
};

}  // namespace lantern

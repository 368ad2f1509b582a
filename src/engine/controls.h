// The components that take touches. A touch goes to the one drawn on top; pictures and texts let it
// through, so a panel that is to shield what lies behind it carries a TouchBlocker.
#pragma once

#include "engine/object.h"

namespace lantern {

class Image;

// Positions are window pixels.
class TouchTarget : public Component {
 public:
  // In the object's own space, given its rectangle.
  virtual Rect TouchArea(const Rect& rect) const { return rect; }

  virtual void OnPointerDown(Vec2 /*pixel*/) {}
  // The finger has come onto it, pressing or dragging.
  virtual void OnPointerEnter() {}
  // These two go to the target that took the press. `inside` is false when the finger has left it,
  // or when a ScrollView has taken the drag over.
  virtual void OnPointerDrag(Vec2 /*pixel*/) {}
  virtual void OnPointerUp(bool /*inside*/) {}
};

class TouchBlocker final : public TouchTarget {};

// A touch area that also hears of a finger dragged into it from elsewhere.
class BoxCollider final : public TouchTarget {
 public:
  Rect TouchArea(const Rect& rect) const override;
  void OnPointerDown(Vec2 /*pixel*/) override { onPointerDown(); }
  void OnPointerEnter() override { onPointerEnter(); }

  Vec2 size{0};
  // Of its centre from the object's pivot.
  Vec2 offset{0};
  Event<> onPointerDown;
  Event<> onPointerEnter;
};

// Something that the player operates; known to analytics and to scripts by its object's name.
class Control : public TouchTarget {
 public:
  // When false it still swallows touches, but does nothing.
  bool interactable = true;
};

class Button : public Control {
 public:
  // Held down at the moment.
  bool pressed() const { return pressed_; }

  void OnDisable() override { pressed_ = false; }
  void OnPointerDown(Vec2 pixel) override;
  void OnPointerUp(bool inside) override;

  Event<> onClick;

 private:
  bool pressed_ = false;
};

// A button that flips a switch.
class Toggle final : public Button {
 public:
  Toggle();

  bool is_on() const { return is_on_; }
  // Raises onValueChanged when that is a change.
  void SetOn(bool on);

  // Active while the switch is on.
  Handle<Object> mark;
  Event<bool> onValueChanged;

 private:
  bool is_on_ = false;
};

// A value along its object's width.
class Slider final : public Control {
 public:
  float value() const { return value_; }
  // Clamps it, and raises onValueChanged when that is a change.
  void SetValue(float value);

  void OnEnable() override { Show(); }
  void OnPointerDown(Vec2 pixel) override { OnPointerDrag(pixel); }
  void OnPointerDrag(Vec2 pixel) override;

  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  Handle<Image> fill;
  // A child, which is anchored at the value.
  Handle<Object> knob;
  Event<float> onValueChanged;

 private:
  void Show();

  float value_ = 0;
};

// Lets the finger drag and fling a child that is larger than this object. Add a RectMask to cut it
// off.
class ScrollView final : public TouchTarget {
 public:
  enum class Axis { kHorizontal, kVertical };

  explicit ScrollView(Axis axis = Axis::kVertical) : axis_(static_cast<int>(axis)) {}

  // 0 shows the content's left or bottom end, 1 the other.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // A finger has come down on the content, and holds it still.
  void StopGliding() { speed_ = 0; }

  void OnDisable() override { held_ = false; }
  void OnPointerDown(Vec2 pixel) override;
  void OnPointerDrag(Vec2 pixel) override;
  void OnPointerUp(bool /*inside*/) override { held_ = false; }

  Handle<Object> content;

 private:
  void Update() override;
  float Slack() const;
  float Scrolled() const;
  void ScrollTo(float distance);

  int axis_;
  bool held_ = false;
  float finger_ = 0;
  float dragged_this_frame_ = 0;
  float speed_ = 0;
};

}  // namespace lantern

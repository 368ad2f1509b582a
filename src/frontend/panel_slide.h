// Slides a popup's panel from its waiting place onto the screen, and later off it again.
#pragma once

#include "core/state_machine.h"
#include "engine/ease.h"
#include "engine/object.h"

namespace lantern {

class UIPanelSlide final : public Component {
 public:
  enum class eSlideState { StayAway, Slidein, Arrive, Stay, SlideOut, Idle };

  UIPanelSlide();

  // Both may be called at any time, and begin at the start of their path.
  void SlideIn();
  void SlideOut();

  float Progress() const { return runner; }
  eSlideState CurrentState() const { return state.CurrentState(); }

  Event<> onStartSlideIn;
  Event<> onFinishSlideIn;
  Event<> onFinshSlideOut;
  Event<> onReachTarget;

  Handle<Object> target;
  // World positions: waiting, shown and gone.
  Vec3 pre_pos{0};
  Vec3 in_pos{0};
  Vec3 post_pos{0};
  // An overshoot is cut off.
  Ease slide_curve = Ease::kOutCubic;
  // Slides per second.
  float slide_speed = 2;

 private:
  void Update() override { state.PerformAction(); }

  void createStates();
  void WaitAway();
  void AdvanceIn();
  void Arrive();
  void AdvanceOut();
  // True at the end of the way.
  bool Advance(Vec3 from, Vec3 to);

  QZT::qztStateMachine<eSlideState> state;
  float runner = 0;
};

}  // namespace lantern

/*
 * Moves a panel from pre_pos to in_pos and later from in_pos to post_pos, through a state machine
 * that is stepped by Update. SlideIn and SlideOut only reset the progress and pick the state; the
 * action of that state then moves the target until the progress is full.
 */
#include "frontend/panel_slide.h"

#include <algorithm>

#include "engine/time.h"

namespace lantern {

UIPanelSlide::UIPanelSlide() { createStates(); }

void UIPanelSlide::createStates() {
  state.AddState(eSlideState::StayAway, [this] { WaitAway(); });
  state.AddState(eSlideState::Slidein, [this] { AdvanceIn(); });
  state.AddState(eSlideState::Arrive, [this] { Arrive(); });
  state.AddState(eSlideState::Stay, nullptr);
  state.AddState(eSlideState::SlideOut, [this] { AdvanceOut(); });
  state.AddState(eSlideState::Idle, nullptr);
  state.SetState(eSlideState::StayAway);
}

void UIPanelSlide::SlideIn() {
  runner = 0;
  state.SetState(eSlideState::Slidein);
}

void UIPanelSlide::SlideOut() {
  runner = 0;
  state.SetState(eSlideState::SlideOut);
}

void UIPanelSlide::WaitAway() {
  target->SetPosition(pre_pos);
  runner = 0;
  state.SetState(eSlideState::Idle);
}

void UIPanelSlide::AdvanceIn() {
  if (runner == 0) onStartSlideIn();
  if (Advance(pre_pos, in_pos)) state.SetState(eSlideState::Arrive);
}

void UIPanelSlide::Arrive() {
  target->SetPosition(in_pos);
  runner = 0;
  onFinishSlideIn();
  state.SetState(eSlideState::Stay);
}

void UIPanelSlide::AdvanceOut() {
  if (!Advance(in_pos, post_pos)) return;
  onFinshSlideOut();
  // StayAway puts the panel back at pre_pos, so the next slide in does not start from post_pos.
  state.SetState(eSlideState::StayAway);
}

bool UIPanelSlide::Advance(Vec3 from, Vec3 to) {
  // The limit makes runner land on exactly 1, which the equality test below relies on. A
  // slide_speed of 2 gets there in half a second.
  runner = std::min(runner + Time::Delta() * slide_speed, 1.f);
  target->SetPosition(Lerp(from, to, Clamp01(Eased(slide_curve, runner))));
  return runner == 1;
}

}  // namespace lantern

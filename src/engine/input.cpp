/*
 * Collects touches and keys as they arrive and replays them in Dispatch, so the pointer's state
 * changes only there. Samples wait in a queue, and Dispatch feeds them to the Finger until it
 * refuses one, which then opens the next frame. The Finger looks up the targets under the pointer,
 * calls them and remembers the one it holds. Pressed keys and typed text change over as a whole in
 * Dispatch, while shift and held keys take effect as soon as they are queued.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <set>

#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/view.h"

namespace lantern::Input {
namespace {

// As fractions of the window's height: how finely a fast drag is traced, and how far a finger may
// wander on a button before the ScrollView under it takes over.
constexpr float kTraceStep = 1.f / 120;
// In a window 800 pixels high this is 10 pixels.
constexpr float kScrollThreshold = 1.f / 80;
constexpr int kMostTraceSteps = 400;

struct Sample {
  enum class Kind { kPress, kMove, kRelease };
  Kind kind;
  Vec2 pixel{0};
};

struct Keyboard {
  std::vector<std::string> keys;
  std::string typed;
};

class Finger {
 public:
  // Clears only what lasts a single frame; `down` and `position` carry over.
  void BeginFrame() { pressed = released = false; }

  // False when the sample must wait for the next frame.
  bool Take(const Sample& sample) {
    // A press and a release never share a frame, so a quick tap shows `pressed` in one frame and
    // `released` in the next. A press while already down counts as a move, and a release while up
    // is used up without effect.
    switch (sample.kind) {
      case Sample::Kind::kPress:
        if (released) return false;
        down ? Move(sample.pixel) : Press(sample.pixel);
        break;
      case Sample::Kind::kMove:
        down ? Move(sample.pixel) : void(position = sample.pixel);
        break;
      case Sample::Kind::kRelease:
        if (pressed) return false;
        if (down) Release();
        break;
    }
    return true;
  }

  Vec2 position{0};
  bool down = false;
  bool pressed = false;
  bool released = false;

 private:
  // A target is bound to its listeners in Start at the latest.
  static bool Listens(const Handle<TouchTarget>& target) {
    return target && target->running() && target->started();
  }

  // Calls a target when the pointer arrives on it, not again while it stays. A target that is not
  // listening yet is still remembered, so it gets no call later unless the pointer leaves and
  // returns.
  void Hover(TouchTarget* target) {
    if (std::exchange(hovered_, target) != target && Listens(hovered_)) {
      Guarded([&] { target->OnPointerEnter(); });
    }
  }

  void Press(Vec2 pixel) {
    down = pressed = true;
    position = pressed_at_ = pixel;
    held_ = View().TargetAt(pixel);
    // Or what it pressed would glide away from under it before it lifted.
    if (auto* scroll = held_ ? held_->object().GetInParents<ScrollView>() : nullptr)
      scroll->StopGliding();
    // Forgets where an earlier touch ended, so pressing the same target again also enters it
    // again.
    hovered_ = nullptr;
    if (Listens(held_)) Guarded([&] { held_->OnPointerDown(pixel); });
    // Asks the handle again, since OnPointerDown may have destroyed the target.
    Hover(held_.get());
  }

  void Move(Vec2 pixel) {
    const Vec2 from = std::exchange(position, pixel);
    const float distance = glm::distance(from, pixel) / Screen::Size().y;
    // In a window 1200 pixels high, a move of 95 pixels takes 10 steps, so narrow targets on the
    // way are not jumped over. The fmin also turns a distance that is no number into the largest
    // count, which keeps the cast defined.
    const int steps =
        static_cast<int>(std::fmin(std::ceil(distance / kTraceStep), kMostTraceSteps));
    const View view;
    for (int step = 1; step <= steps; ++step) {
      Hover(view.TargetAt(Lerp(from, pixel, static_cast<float>(step) / static_cast<float>(steps))));
    }
    // Comes before the drag call, so that a ScrollView that takes over gets this very move.
    HandOverToScrollView();
    if (Listens(held_)) Guarded([&] { held_->OnPointerDrag(pixel); });
  }

  void HandOverToScrollView() {
    // Only a Button gives way; other targets keep the finger however far it goes. The cast also
    // yields null when nothing is held.
    if (!dynamic_cast<Button*>(held_.get())) return;
    if (glm::distance(position, pressed_at_) < kScrollThreshold * Screen::Size().y) return;
    auto* scroll = held_->object().GetInParents<ScrollView>();
    if (!scroll || !scroll->running()) return;
    // False is what a finger lifted outside the button would report. The ScrollView is then told
    // of a press at the original point, so the distance already covered counts for it.
    held_->OnPointerUp(false);
    held_ = scroll;
    scroll->OnPointerDown(pressed_at_);
  }

  void Release() {
    down = false;
    released = true;
    // Lets go before the call, so the finger holds nothing while the handler runs.
    const auto target = std::exchange(held_, nullptr);
    if (Listens(target)) Guarded([&] { target->OnPointerUp(target == View().TargetAt(position)); });
  }

  Vec2 pressed_at_{0};
  Handle<TouchTarget> held_;
  Handle<TouchTarget> hovered_;
};

struct State {
  std::deque<Sample> samples;
  Finger finger;
  Keyboard queued;
  Keyboard this_frame;
  bool shift = false;
  std::set<std::string, std::less<>> held_keys;
};

State& Current() { return RunState<State>(); }

}  // namespace

Vec2 PointerPosition() { return Current().finger.position; }
bool PointerPressed() { return Current().finger.pressed; }
bool PointerReleased() { return Current().finger.released; }
// Still true in the frame of the release, when `down` is already false.
bool TouchActive() { return Current().finger.down || Current().finger.released; }

bool KeyPressed(std::string_view name) {
  return std::ranges::count(Current().this_frame.keys, name) > 0;
}
bool ShiftHeld() { return Current().shift; }
bool KeyHeld(std::string_view name) { return Current().held_keys.contains(name); }
const std::string& TypedText() { return Current().this_frame.typed; }

void QueuePress(Vec2 pixel) { Current().samples.push_back({Sample::Kind::kPress, pixel}); }
void QueueMove(Vec2 pixel) { Current().samples.push_back({Sample::Kind::kMove, pixel}); }
void QueueRelease() { Current().samples.push_back({Sample::Kind::kRelease}); }
void QueueKey(std::string name) { Current().queued.keys.push_back(std::move(name)); }
void QueueTypedText(std::string_view text) { Current().queued.typed += text; }
void QueueShift(bool held) { Current().shift = held; }

void QueueKeyHeld(const std::string& name, bool held) {
  if (held) {
    Current().held_keys.insert(name);
  } else {
    Current().held_keys.erase(name);
  }
}

void Dispatch() {
  State& state = Current();
  state.this_frame = std::exchange(state.queued, {});
  state.finger.BeginFrame();
  // A refused sample stays at the front, and those behind it wait too, which keeps them in order.
  while (!state.samples.empty() && state.finger.Take(state.samples.front())) {
    state.samples.pop_front();
  }
}

}  // namespace lantern::Input

/*
 * Runs animations and delayed calls as states in one list that AdvanceTweens steps. A Tween is a
 * weak handle, so the list keeps a state alive until it ends, or the sequence that adopts it does.
 * Time flows down: AdvanceTweens adds to `elapsed`, GoTo turns that into rounds, and ShowRound
 * applies a fraction and passes local time on to the parts. Starting values are read at the first
 * step shown, not when the tween is made.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/scheduler.h"
#include "engine/takeover.h"
#include "engine/time.h"

namespace lantern {

struct TweenState {
  using Apply = std::function<void(float)>;
  struct Part {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Handle<const Living> owner;
  // Reads the starting value, and answers how to show a fraction of the way.
  std::function<Apply()> begin;
  // Made by `begin` once and kept through Rewind, so later rounds start from the same value.
  Apply apply;
  Callback on_round;
  Callback on_complete;
  std::vector<Part> parts;

  float delay = 0;
  float duration = 0;
  float last_appended_at = 0;
  Ease ease = Ease::kLinear;
  // Below 1, rounds_done does not come to equal it, and only a zero duration, a kill or the
  // owner's end stops the tween.
  int runs = 1;
  bool back_and_forth = false;
  bool real_time = false;
  bool delayed_call = false;

  // AdvanceTweens skips the tween in this frame, so its first step comes in a later one.
  std::int64_t made_in_frame = Time::Frame();
  double elapsed = 0;
  int rounds_done = 0;
  bool in_sequence = false;
  bool paused = false;
  bool finished = false;
  bool killed = false;

  bool live() const { return !finished && !killed && owner; }
  float Length() const { return delay + duration * static_cast<float>(std::max(runs, 1)); }

  void Rewind() {
    finished = false;
    rounds_done = 0;
    for (const Part& part : parts) part.tween->Rewind();
  }

  void ShowRound(double seconds, bool at_end) {
    if (begin && !apply) apply = begin();
    // A duration of 0 comes here with `at_end` set, so nothing is divided by it.
    const float fraction = at_end ? 1 : static_cast<float>(seconds / duration);
    const bool backwards = back_and_forth && rounds_done % 2 == 1;
    // A step that fails must not keep the tween from ending, for somebody may be waiting on it.
    if (apply) Guarded([&] { apply(Eased(ease, backwards ? 1 - fraction : fraction)); });
    // Callbacks in a part may kill this tween or add parts, hence the index and the check each
    // time. At the end the parts get the full duration, so that one starting at the very end still
    // runs.
    for (std::size_t i = 0; i < parts.size() && live(); ++i) {
      parts[i].tween->GoTo((at_end ? duration : seconds) - parts[i].at);
    }
  }

  // Shows the rounds due by `seconds` one after another, so a long step skips no callback. With a
  // duration of 0.5, 3 runs and 1.2 seconds, rounds 0 and 1 end with into_round at 1.2 and 0.7,
  // and round 2 is shown at 0.2, a fraction of 0.4.
  void GoTo(double seconds) {
    while (live()) {
      const double into_round = seconds - delay - double{duration} * rounds_done;
      if (into_round < -kTimeTolerance) return;
      const bool at_end = into_round + kTimeTolerance >= duration;
      ShowRound(into_round, at_end);
      if (!at_end || !live()) return;

      // A round that takes no time cannot be repeated.
      finished = ++rounds_done == runs || duration <= 0;
      if (on_round) on_round();
      if (finished && on_complete) on_complete();
      // Without this the parts would stay finished in the next round.
      for (const Part& part : parts) part.tween->Rewind();
    }
  }
};

namespace {

struct Tweens : std::vector<std::shared_ptr<TweenState>> {};

std::shared_ptr<TweenState> Start(const Living& owner, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  state->duration = std::max(seconds, 0.f);
  return RunState<Tweens>().emplace_back(std::move(state));
}

template <typename Value, typename Get, typename Set>
Tween Towards(const Living& owner, Value to, float seconds, Get get, Set set) {
  const auto state = Start(owner, seconds);
  state->begin = [=] {
    return [=, from = Value(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  };
  return Tween(state);
}

template <typename Value>
Tween TowardsField(Object& object, Value Object::*field, Value to, float seconds) {
  // The object is also the owner, and GoTo stops once the owner is gone, so the captured reference
  // is not used after that.
  return Towards(
      object, to, seconds, [&object, field] { return object.*field; },
      [&object, field](Value value) { object.*field = value; });
}

Tween AlongAxis(Object& object, int axis, float to, float seconds) {
  return Towards(
      object, to, seconds, [&object, axis] { return object.Position()[axis]; },
      [&object, axis](float value) {
        // Reads the other axes afresh, so that tweens on x and y can run together.
        Vec3 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
      });
}

// A Catmull-Rom curve through the points, with equal time for each stretch and the end points
// doubled. There must be at least one point. With four points, 0.5 gives `along` 1.5: the stretch
// between points 1 and 2, half done.
Vec3 OnCurve(const std::vector<Vec3>& points, float fraction) {
  const int last = static_cast<int>(points.size()) - 1;
  const float along = Clamp01(fraction) * static_cast<float>(last);
  const int index = static_cast<int>(along);
  const auto point = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
  const float t = along - static_cast<float>(index);
  const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
  return b +
         0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

template <typename Change>
void Edit(const std::weak_ptr<TweenState>& tween, Change change) {
  if (const auto state = tween.lock()) change(*state);
}

// Reads the part's length now, so its delay and loops must be set before it is added. Appending 1
// s to an empty sequence and joining 2 s starts both at 0 and makes the duration 2, where the next
// Append begins.
void Adopt(TweenState& sequence, const std::shared_ptr<TweenState>& part, float at) {
  if (!part) return;
  part->in_sequence = true;
  sequence.parts.push_back({at, part});
  sequence.last_appended_at = at;
  sequence.duration = std::max(sequence.duration, at + part->Length());
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  Edit(state_, [&](TweenState& state) { state.ease = ease; });
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Edit(state_, [&](TweenState& state) { state.delay = seconds; });
  return *this;
}

Tween Tween::SetLoops(int runs, bool back_and_forth) const {
  Edit(state_, [&](TweenState& state) {
    state.runs = runs;
    state.back_and_forth = back_and_forth;
  });
  return *this;
}

Tween Tween::RealTime() const {
  Edit(state_, [](TweenState& state) { state.real_time = true; });
  return *this;
}

Tween Tween::OnComplete(Callback call) const {
  Edit(state_, [&](TweenState& state) { state.on_complete = std::move(call); });
  return *this;
}

Tween Tween::Append(const Tween& part) const {
  Edit(state_, [&](TweenState& state) { Adopt(state, part.state_.lock(), state.duration); });
  return *this;
}

Tween Tween::Join(const Tween& part) const {
  Edit(state_,
       [&](TweenState& state) { Adopt(state, part.state_.lock(), state.last_appended_at); });
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  Edit(state_, [&](TweenState& state) {
    // Taken before the gap is added, so a Join starts with the gap and an Append after it.
    state.last_appended_at = state.duration;
    state.duration += seconds;
  });
  return *this;
}

Tween Tween::AppendCallback(Callback call) const {
  Edit(state_, [&](TweenState& state) { Append(After(*state.owner, 0, std::move(call))); });
  return *this;
}

bool Tween::active() const {
  const auto state = state_.lock();
  return state && state->live();
}

void Tween::Kill() const {
  Edit(state_, [](TweenState& state) { state.killed = true; });
}

void Tween::Pause() const {
  Edit(state_, [](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
  Edit(state_, [](TweenState& state) { state.paused = false; });
}

Tween TweenMove(Object& object, Vec3 world_position, float seconds) {
  return Towards(
      object, world_position, seconds, [&object] { return object.Position(); },
      [&object](Vec3 position) { object.SetPosition(position); });
}

Tween TweenMoveX(Object& object, float world_x, float seconds) {
  return AlongAxis(object, 0, world_x, seconds);
}

Tween TweenMoveY(Object& object, float world_y, float seconds) {
  return AlongAxis(object, 1, world_y, seconds);
}

Tween TweenAnchoredPosition(Object& object, Vec2 position, float seconds) {
  return TowardsField(object, &Object::anchored_position, position, seconds);
}

Tween TweenScale(Object& object, Vec3 scale, float seconds) {
  return TowardsField(object, &Object::scale, scale, seconds);
}

Tween TweenRotate(Object& object, Vec3 degrees, float seconds) {
  return TowardsField(object, &Object::rotation, degrees, seconds);
}

Tween TweenPath(Object& object, std::vector<Vec3> points, float seconds) {
  const auto state = Start(object, seconds);
  state->begin = [&object, points = std::move(points)]() mutable {
    // Starts the curve where the object is, without doubling a first point that is already there.
    // No points at all leave the object in place.
    if (points.empty() || points.front() != object.Position()) {
      points.insert(points.begin(), object.Position());
    }
    return [&object, points](float t) { object.SetPosition(OnCurve(points, t)); };
  };
  return Tween(state);
}

Tween TweenAlpha(Fadeable& target, float alpha, float seconds) {
  return Towards(
      target, alpha, seconds, [&target] { return target.alpha(); },
      [&target](float value) { target.SetAlpha(value); });
}

Tween TweenValue(const Living& owner, float from, float to, float seconds,
                 std::function<void(float)> apply) {
  return Towards(
      owner, to, seconds, [from] { return from; }, std::move(apply));
}

// From 350 to 10 the difference of -340 rounds to -1 turn, so the answer is 370 and a tween turns
// by 20, not back by 340.
Vec3 NearestAngles(Vec3 from, Vec3 to) { return to - 360.f * glm::round((to - from) / 360.f); }

Tween Sequence(const Living& owner) { return Tween(Start(owner, 0)); }

void CancelTweens(const Living& owner) {
  for (const auto& state : RunState<Tweens>()) {
    if (state->owner == &owner && !state->delayed_call) state->killed = true;
  }
}

Tween After(const Living& owner, float seconds, Callback call) {
  const auto state = Start(owner, seconds);
  state->delayed_call = true;
  // Called after each round, so Every can repeat it, and OnComplete stays free for the caller.
  state->on_round = std::move(call);
  return Tween(state);
}

// With first_after 1 and interval 3 the delay is -2: into_round reaches 3 at 1 s, and again at 4
// s.
Tween Every(const Living& owner, float first_after, float interval, Callback call) {
  // The call comes at the end of each round, so the first round starts early.
  return After(owner, interval, std::move(call))
      .SetDelay(first_after - interval)
      .SetLoops(Tween::kForever);
}

void AdvanceTweens() {
  auto& tweens = RunState<Tweens>();
  for (const bool delayed_calls : {true, false}) {
    // Callbacks may start tweens and make the vector grow, which iterators would not survive. The
    // states themselves stay where they are, so `state` remains valid, and new ones are skipped
    // for this frame.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
      TweenState& state = *tweens[i];
      if (state.delayed_call != delayed_calls || state.made_in_frame == Time::Frame()) continue;
      if (!state.live() || state.in_sequence || state.paused) continue;
      // Outside a takeover even a real-time tween waits, as its `elapsed` is not advanced.
      if (!Takeover::Allows(state.owner->object())) continue;
      state.elapsed += state.real_time ? Time::kRealDelta : Time::Delta();
      Guarded([&] { state.GoTo(state.elapsed); });
    }
  }
  // Parts leave the list here; their sequence keeps them alive and drives them.
  std::erase_if(tweens, [](const auto& state) { return state->in_sequence || !state->live(); });
}

int CountTweens() {
  return static_cast<int>(std::ranges::count_if(
      RunState<Tweens>(), [](const auto& state) { return state->live() && !state->in_sequence; }));
}

}  // namespace lantern

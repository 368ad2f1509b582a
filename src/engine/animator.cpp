/*
 * Each frame Animate tries the transitions that need no clip end, drops unused triggers, lets
 * Advance move the clip's clock and then shows the pose. Advance carries time left over from one
 * clip into the next, sending events on the way and taking a queued state or an at_end transition
 * at the end. State changes go through Enter, which resets the clock, the event cursor and the
 * blend, and raises entries_ so that SendDueEvents notices a change made by a handler.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/pose.h"
#include "engine/scheduler.h"
#include "engine/time.h"

namespace lantern {
namespace {

// Bounds a ring of clips that take no time.
constexpr int kMostClipsInOneStep = 64;

}  // namespace

Animator::Animator(std::string_view graph_name) : graph_(AnimationGraph::Load(graph_name)) {
  Reset();
}

// Defined here because the header only declares Pose, and unique_ptr needs the full type to delete
// it.
Animator::~Animator() = default;

void Animator::Reset() {
  parameters_.clear();
  for (const auto& parameter : graph_.parameters) parameters_.push_back(parameter.initial);
  Enter(graph_.default_clip, 0);
}

void Animator::SetInt(std::string_view name, int value) {
  Guarded([&] { parameters_[graph_.ParameterIndex(name)] = value; });
}

int Animator::GetInt(std::string_view name) const {
  return parameters_[graph_.ParameterIndex(name)];
}

void Animator::Play(std::string_view state, float from_seconds) {
  Enter(&graph_.Clip(state), 0);
  time_ = std::clamp(from_seconds, 0.f, clip_->length);
  // Strictly earlier, so an event at exactly the start time stays due: from 0.2, one at 0.2 is
  // still sent and one at 0.1 is not.
  while (next_event_ < clip_->events.size() && clip_->events[next_event_].time < time_)
    ++next_event_;
  Show();
}

void Animator::Queue(std::string_view state) {
  if (playing()) {
    // Taken ahead of any at_end transition, but forgotten if another change of state comes first.
    queued_ = &graph_.Clip(state);
  } else {
    Play(state);
  }
}

bool Animator::HasState(std::string_view state) const { return graph_.clips.contains(state); }

const std::string& Animator::state() const {
  static const std::string kNone;
  return clip_ ? clip_->name : kNone;
}

float Animator::progress() const { return clip_ && clip_->length > 0 ? time_ / clip_->length : 1; }

bool Animator::playing() const { return clip_ && (clip_->loop || time_ < clip_->length); }

void Animator::OnEnable() { Show(); }

void Animator::OnDisable() {
  if (!object().active()) Reset();
}

void Animator::Enter(const AnimationClip* clip, float blend_seconds) {
  if (pose_) pose_->HoldForBlend();
  clip_ = clip;
  queued_ = nullptr;
  time_ = blend_elapsed_ = 0;
  next_event_ = 0;
  blend_seconds_ = blend_seconds;
  pose_is_final_ = false;
  ++entries_;
}

bool Animator::Holds(const AnimationTransition& transition) const {
  const bool leaves_here = transition.from.empty() ? transition.to != clip_
                                                   : std::ranges::count(transition.from, clip_) > 0;
  return leaves_here && std::ranges::all_of(transition.when, [this](const auto& term) {
           // With value 0 and negated, a parameter of 2 gives false != true, so the term holds.
           return (parameters_[term.parameter] == term.value) != term.negated;
         });
}

bool Animator::TakeTransition(bool at_end) {
  const auto taken = std::ranges::find_if(graph_.transitions, [&](const AnimationTransition& each) {
    return (at_end || !each.at_end) && Holds(each);
  });
  if (taken == graph_.transitions.end()) return false;
  // Uses up the triggers and latches that the conditions name. `set` comes after, so it can give
  // one of them a new value.
  for (const auto& term : taken->when) {
    if (graph_.parameters[term.parameter].kind != AnimationParameter::Kind::kValue) {
      parameters_[term.parameter] = 0;
    }
  }
  for (const auto& term : taken->set) parameters_[term.parameter] = term.value;
  Enter(taken->to, taken->blend);
  return true;
}

// False when a handler has changed the state or switched the animator off.
bool Animator::SendDueEvents() {
  const int entry = entries_;
  while (next_event_ < clip_->events.size()) {
    const AnimationEvent& event = clip_->events[next_event_];
    if (event.time > time_ + kTimeTolerance) break;
    // Moved on before sending, since a handler that calls Play resets this cursor for the new
    // clip.
    ++next_event_;
    object().SendMessage(event.message);
    if (entries_ != entry || !running()) return false;
  }
  return true;
}

void Animator::Advance(float seconds) {
  for (int clips = 0; clip_ && clips < kMostClipsInOneStep; ++clips) {
    blend_elapsed_ += seconds;
    const float reached = time_ + seconds * clip_->speed;
    const bool at_end = reached + kTimeTolerance >= clip_->length;
    const bool had_ended = !playing();
    time_ = at_end ? clip_->length : reached;
    if (!SendDueEvents() || !at_end) return;

    // Time past the end, turned back into seconds before clip speed: length 0.5, speed 2, at 0.4
    // with 0.1 s reaches 0.6 and leaves 0.05 s. A clip that had ended earlier leaves none, so the
    // next one starts at its beginning.
    seconds = had_ended ? 0 : std::max(reached - clip_->length, 0.f) / clip_->speed;
    if (queued_) {
      Enter(queued_, 0);
    } else if (!TakeTransition(true)) {
      if (!clip_->loop) return;
      time_ = 0;
      next_event_ = 0;
    }
  }
}

void Animator::Show() {
  if (!clip_ || pose_is_final_) return;
  if (!pose_) pose_ = std::make_unique<Pose>(graph_, object());
  const float weight = blend_elapsed_ < blend_seconds_ ? blend_elapsed_ / blend_seconds_ : 1;
  // A clip that is over leaves its objects alone, so that code may move them.
  pose_is_final_ = !playing() && weight == 1;
  pose_->Show(*clip_, time_, weight, sprite_prefix);
}

void Animator::Animate() {
  const float step = (real_time ? Time::kRealDelta : Time::Delta()) * speed;
  // Returns before the triggers are dropped, so they outlast a pause.
  if (step <= 0) return;
  TakeTransition(false);
  // Transitions with at_end are tried later, in Advance, so a trigger set before this frame cannot
  // satisfy them; a latch can.
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (graph_.parameters[i].kind == AnimationParameter::Kind::kTrigger) parameters_[i] = 0;
  }
  Advance(step);
  if (running()) Show();
}

}  // namespace lantern

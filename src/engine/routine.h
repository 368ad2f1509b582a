// A routine is work that spreads over frames, written from top to bottom:
//
//   Routine Bomb::Explode() {
//     flash->SetActive(true);
//     co_await Seconds(0.1f);
//     Routine smoke = Smoke();  // a routine that is awaited must have a name
//     co_await smoke;
//   }
//   StartRoutine(Explode());
//
// It runs at once, up to its first wait, and ends without resuming when its component is destroyed
// or its object deactivated. Routines take their parameters by value and are never capturing
// lambdas.
//
// g++ 12 miscompiles a co_await whose operand builds a temporary aggregate, a capturing lambda or a
// ?: expression. That is why only the plain waits below and named routines can be awaited, and why
// a wait has no result. Work out a duration before the co_await, and poll with a loop:
//
//   while (!ready) co_await NextFrame();
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace lantern {

class Routine;
struct RunningRoutine;

class Wait {
 public:
  enum class Until { kNextFrame, kGameTime, kRealTime, kEndOfFrame };

  explicit Wait(Until until = Until::kNextFrame, float seconds = 0)
      : until_(until), seconds_(seconds) {}
  Until until() const { return until_; }
  float seconds() const { return seconds_; }

 private:
  Until until_;
  float seconds_;
};

// None of the first three ends in the frame in which it began.
inline Wait NextFrame() { return Wait(Wait::Until::kNextFrame); }
inline Wait Seconds(float seconds) { return Wait(Wait::Until::kGameTime, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Until::kRealTime, seconds); }
// Ends after this frame's drawing, or the next one's when that is already past.
inline Wait EndOfFrame() { return Wait(Wait::Until::kEndOfFrame); }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine& named) {
      inner = &named;
      return {};
    }

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Frame frame() const { return frame_; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Refers to a started routine; empty at first, and harmless once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool running() const;
  // From inside the routine's own body this only marks it: it goes on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace lantern

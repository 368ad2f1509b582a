/*
 * Runs coroutine routines from one wait to the next. Resume carries a routine to its next wait and
 * files it in one of two queues, for the end of the frame or for times and later frames; ResumeDue
 * goes through a queue and resumes what IsDue lets pass. Handles refer to routines weakly and stop
 * them by a flag, which the queues heed when they are next swept.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/takeover.h"
#include "engine/time.h"

namespace lantern {
namespace {

bool IsDue(const RunningRoutine& running) {
  if (!Takeover::Allows(running.owner->object())) return false;
  if (running.until == Wait::Until::kEndOfFrame) return true;
  // Apart from end-of-frame waits, none ends in the frame in which it began, so even a wait of
  // zero seconds takes one frame.
  if (running.waiting_since_frame == Time::Frame()) return false;
  if (running.until == Wait::Until::kNextFrame) return true;
  const double now = running.until == Wait::Until::kGameTime ? Time::Now() : Time::RealNow();
  // As a float, 0.1 is about 0.1000000015, which six frames of a sixtieth of a second just miss;
  // the tolerance covers the gap.
  return now + kTimeTolerance >= running.deadline;
}

// Runs a routine, or the one that it awaits, up to a wait. Nothing comes back when it has ended.
std::optional<Wait> RunToWait(const Routine& routine, const bool& stopped) {
  const Routine::Frame frame = routine.frame();
  auto& promise = frame.promise();
  // The flag is a reference and is read again after each resume, since the routine may stop itself
  // while it runs.
  while (!frame.done() && !stopped) {
    if (promise.inner) {
      // The wait of the innermost routine stands for the whole chain; the outer ones are not
      // resumed until it has ended.
      if (const auto wait = RunToWait(*promise.inner, stopped)) return wait;
      promise.inner = nullptr;
      continue;
    }
    frame.resume();
    // Passes up through the awaiting routines without resuming them, so a failure ends the whole
    // chain.
    if (promise.failure) std::rethrow_exception(promise.failure);
    // If the routine has just begun to await another, the loop goes on to run that one in the same
    // call.
    if (!frame.done() && !promise.inner) return promise.wait;
  }
  return std::nullopt;
}

}  // namespace

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
  const auto routine = routine_.lock();
  if (!routine) return;
  routine->stopped = true;
  // A coroutine must not be destroyed while it is executing. In that case only the flag is set,
  // and Resume calls Stop again once control is back.
  if (!routine->executing) routine->routine.reset();
}

Scheduler& Scheduler::Current() { return RunState<Scheduler>(); }

void Scheduler::Resume(const std::shared_ptr<RunningRoutine>& running) {
  std::optional<Wait> wait;
  running->executing = true;
  Guarded([&] { wait = RunToWait(*running->routine, running->stopped); });
  running->executing = false;
  // No wait means that the routine has ended or failed; either way its frame is released here.
  if (!wait || running->stopped) return RoutineHandle(running).Stop();

  running->until = wait->until();
  running->waiting_since_frame = Time::Frame();
  // Must use the same clock as IsDue. A game-time wait of 2 s begun at 10 is due at 12; waits for
  // a frame ignore the deadline.
  running->deadline =
      wait->seconds() + (wait->until() == Wait::Until::kGameTime ? Time::Now() : Time::RealNow());
  (wait->until() == Wait::Until::kEndOfFrame ? at_end_of_frame_ : timed_).push_back(running);
}

void Scheduler::ResumeDue(Queue& queue) {
  // Those that begin to wait meanwhile join at the back, and are not looked at this time.
  for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
    if (queue[i]->stopped || !IsDue(*queue[i])) continue;
    // Moved out because Resume may append the same routine to this queue, and may reallocate it.
    // The empty slot left behind is swept out below.
    const auto running = std::move(queue[i]);
    Resume(running);
  }
  std::erase_if(queue, [](const auto& running) { return !running || running->stopped; });
}

int Scheduler::CountRoutines() const {
  // Slots can be empty when this is called from a routine that ResumeDue is running; that routine
  // is not counted itself.
  const auto waits = [](const auto& running) { return running && !running->stopped; };
  return static_cast<int>(std::ranges::count_if(timed_, waits) +
                          std::ranges::count_if(at_end_of_frame_, waits));
}

}  // namespace lantern

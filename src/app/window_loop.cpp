/*
 * Runs the World against the steady clock: each pass waits for the next step, takes window events,
 * catches up on due steps and presents one picture. Minimising suspends both the World and the
 * sound.
 */
#include "app/window_loop.h"

#include <thread>

#include "app/frame_pacer.h"
#include "app/session.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/world.h"
#include "platform/speakers.h"
#include "platform/window.h"

namespace lantern {
namespace {

FramePacer::Moment Now() { return std::chrono::steady_clock::now(); }

void SleepWhileMinimised(Window& window, Speakers* speakers) {
  // Lets go of a held touch, whose end the window might not report.
  Input::QueueRelease();
  World::Current().SetPaused(true);
  if (speakers) speakers->SetPaused(true);
  while (window.minimised() && !window.closed()) window.TakeEvents(true);
  if (window.closed()) return;
  if (speakers) speakers->SetPaused(false);
  World::Current().SetPaused(false);
}

}  // namespace

void RunWindowLoop(Window& window, Speakers* speakers) {
  World& world = World::Current();
  FramePacer pacer(Now());
  DrawList list;
  const Callback draw = [&] {
    Compose(list);
    window.Draw(list);
  };

  while (!window.closed() && !world.quit_requested()) {
    std::this_thread::sleep_until(pacer.next_step());
    window.TakeEvents(false);
    if (window.minimised()) {
      SleepWhileMinimised(window, speakers);
      // A new pacer, or the time spent minimised would be owed as steps.
      pacer = FramePacer(Now());
      continue;
    }
    if (window.Size() != Screen::Size()) Screen::SetSize(window.Size());

    // Three due steps make two undrawn ones and a drawn one; none due still makes the drawn one.
    for (int steps = pacer.TakeDueSteps(Now()); steps > 1; --steps) world.Step();
    world.Step(draw);
    if (speakers) speakers->Update();
    window.Present();
  }
}

}  // namespace lantern

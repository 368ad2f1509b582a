/*
 * Owns the lifetime of the single World and runs its frames. The constructor registers the object
 * in `current`, through which the free functions at the end find the launch options and the
 * platform. Step drives the scene tree, scheduler, tweens and input in a fixed order, and other
 * threads join in through the Mailbox, which Step empties once a frame. Both the destructor and
 * Quit destroy the scene, but only Quit commits the preferences afterwards.
 */
#include "engine/world.h"

#include <utility>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/run_state.h"
#include "engine/scene_tree.h"
#include "engine/scheduler.h"
#include "engine/takeover.h"
#include "engine/time.h"
#include "engine/web.h"

namespace lantern {
namespace {

World* current = nullptr;

}  // namespace

void Mailbox::Post(Callback report) {
  const std::scoped_lock lock(mutex_);
  reports_.push_back(std::move(report));
}

std::vector<Callback> Mailbox::Take() {
  const std::scoped_lock lock(mutex_);
  // Empties the list under the lock but leaves the calling to Step, after the lock is released. A
  // report may therefore post another, which waits for the next frame.
  return std::exchange(reports_, {});
}

World::World(const Platform& platform, LaunchOptions options, Vec2 window_pixels)
    : platform_(platform), options_(std::move(options)) {
  // Throwing here leaves `current` alone, since the destructor of a half-built World does not run.
  if (current) throw std::logic_error("there is a World already");
  EndRun();
  current = this;
  Screen::SetSize(window_pixels);
}

World::~World() {
  try {
    SceneTree::Current().DestroyScene(true);
  } catch (const FatalError& error) {
    Log::Error(error.what());
  }
  EndRun();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no World");
  return *current;
}

void World::Step(const Callback& draw) {
  auto& tree = SceneTree::Current();
  Time::BeginFrame(!Takeover::InForce());

  Input::Dispatch();
  for (const Callback& report : mailbox_->Take()) Guarded(report);
  if (platform_.web) platform_.web->Poll();

  tree.StartNewcomers();
  // Catches up in whole steps: with 0.02 s a step, a first frame of 0.05 s runs two and leaves
  // 0.01 s for the next frame. A short frame may run none. The tolerance keeps rounding from
  // putting off a step that is just due.
  while (fixed_time_ + Time::kFixedDelta <= Time::Now() + kTimeTolerance) {
    fixed_time_ += Time::kFixedDelta;
    tree.Run(SceneTree::Phase::kFixedUpdate);
  }
  tree.Run(SceneTree::Phase::kUpdate);
  Scheduler::Current().ResumeTimed();
  AdvanceTweens();
  tree.Run(SceneTree::Phase::kAnimate);

  if (draw) draw();

  Scheduler::Current().ResumeAtEndOfFrame();
  tree.DestroyDoomed();
  ActivatePendingScene();
  // What a new scene discards as it wakes must not get a frame.
  tree.DestroyDoomed();
  Prefs::Commit();
}

void World::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  SceneTree::Current().ForEachAwake([paused](Component& each) { each.OnApplicationPause(paused); });
  // No frame follows a pause, and a paused application may be ended without notice.
  Prefs::Commit();
}

void World::Quit() {
  SetPaused(true);
  SceneTree::Current().ForEachAwake([](Component& each) { each.OnApplicationQuit(); });
  SceneTree::Current().DestroyScene(true);
  // Saving comes after the destruction, so it covers what components set while they are destroyed.
  Prefs::Flush();
  Prefs::Commit();
}

LiveCounts World::CountLive() const {
  LiveCounts counts{.routines = Scheduler::Current().CountRoutines(),
                    .timers = CountTweens(),
                    .handlers = Subscription::Count()};
  for (Object* root : RootObjects()) counts.objects += static_cast<int>(root->Subtree().size());
  return counts;
}

const LaunchOptions& Launch() {
  // Rules and tables can be used without a World.
  static const LaunchOptions kDefaults;
  return current ? current->options() : kDefaults;
}

const Platform& CurrentPlatform() { return World::Current().platform(); }

std::shared_ptr<const WebReply> SendWebRequest(const WebRequest& request) {
  if (WebClient* web = CurrentPlatform().web) return web->Send(request);
  // A finished reply instead of null: a caller waiting for `done` goes on at once and finds ok()
  // false.
  return std::make_shared<WebReply>(
      WebReply{.done = true, .error = "this device has no web access"});
}

}  // namespace lantern

// One run of the game. There is one World at a time; the rest of the engine reaches it by itself.
//
// A frame, in order:
//   1. input, then reports from other threads and the web
//   2. Start
//   3. FixedUpdate, once for every 0.02 s of game time
//   4. Update
//   5. routines waiting for a frame or a time, then delayed calls and tweens
//   6. animators and their events
//   7. drawing
//   8. routines waiting for the end of the frame
//   9. destruction, the change of scene, the commit of preferences
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/event.h"
#include "engine/launch.h"
#include "engine/math.h"
#include "engine/platform.h"

namespace lantern {

// How another thread reports to the game. A worker may keep it longer than the World lasts.
class Mailbox {
 public:
  // The report runs on the main thread, early in the next frame.
  void Post(Callback report);
  std::vector<Callback> Take();

 private:
  std::mutex mutex_;
  std::vector<Callback> reports_;
};

struct LiveCounts {
  int objects = 0;
  int routines = 0;
  // Delayed calls, tweens and sequences.
  int timers = 0;
  int handlers = 0;

  bool operator==(const LiveCounts&) const = default;
};

class World {
 public:
  World(const Platform& platform, LaunchOptions options, Vec2 window_pixels = {540, 960});
  World(const World&) = delete;
  // Destroys every object without saving: see Quit.
  ~World();

  static World& Current();

  // Runs one frame. `draw` is called at the moment for drawing, and must only read.
  void Step(const Callback& draw = {});

  // The application leaves, or comes back. Saying the same twice changes nothing.
  void SetPaused(bool paused);
  // A pause, OnApplicationQuit, the destruction of every object, and a last save.
  void Quit();

  // The game asks the application to close.
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  const Platform& platform() const { return platform_; }
  const LaunchOptions& options() const { return options_; }
  const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }
  LiveCounts CountLive() const;

 private:
  Platform platform_;
  LaunchOptions options_;
  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
  double fixed_time_ = 0;
  bool paused_ = false;
  bool quit_requested_ = false;
};

}  // namespace lantern

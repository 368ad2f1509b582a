// The game's window: it shows draw lists, and turns the mouse and the keys into the engine's input.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw_list.h"

namespace lantern {

class SdlSystem;

struct DrawCost {
  int calls = 0;
  // How many times over the quads cover the window.
  float coverage = 0;
};

class Window {
 public:
  static constexpr Vec2 kDefaultSize{540, 960};

  // kOffscreen needs no display, and gives the same pixels.
  enum class Kind { kOnDisplay, kOffscreen };

  // Keeps the display connected. Throws a FatalError when there is none.
  class Connection {
   public:
    explicit Connection(Kind kind);
    ~Connection();

   private:
    std::unique_ptr<SdlSystem> video_;
  };

  // The graphics driver is slow to start. This runs on another thread meanwhile, and the pictures
  // that it looks up are ready with the window. On a dense display the size may yet change.
  using HeadStart = std::function<void(Vec2 size)>;

  // Without a size it takes the default, or less to fit the display. Throws a FatalError when no
  // window can be had.
  Window(Kind kind, std::optional<Vec2> size, const HeadStart& head_start = {});
  ~Window();

  // In pixels.
  Vec2 Size() const;

  DrawCost Draw(const DrawList& list);
  // Hands the last list's draw calls to the driver once more, without any of the work before that.
  void DrawAgain();
  // Offscreen, it only waits until the pixels are there.
  void Present();
  // What was drawn and not yet presented. Throws a std::runtime_error when it cannot be written.
  void SavePng(const std::string& file);

  // Queues what has happened since the last call as input. With `wait`, first sleeps until
  // something does.
  void TakeEvents(bool wait);
  bool minimised() const;
  bool closed() const;

 private:
  struct Parts;
  Connection connection_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace lantern

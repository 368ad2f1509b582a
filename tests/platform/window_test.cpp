/*
 * Opens a window on a virtual display, sends it pointer, key and window actions, and waits for
 * each to show in Input or in the window's own state.
 */
#include "platform/window.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/input.h"
#include "support/http_server.h"
#include "support/process.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(Window, ReportsARealPointerKeysAndItsSize) {
  const VirtualDisplay display;
  // The environment has to be ready before the window opens, because SDL chooses its video driver
  // and display when it starts.
  setenv("DISPLAY", display.name().c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  TestWorld world;
  Window window(Window::Kind::kOnDisplay, std::nullopt);
  EXPECT_EQ(window.Size(), Vec2(540, 960));

  const std::string id = display.FindGameWindow();
  const auto leads_to = [&](const std::string& action, const std::function<bool()>& seen) {
    display.Xdotool(action);
    // An action takes a while to reach the window, so waiting includes taking events and stepping
    // a frame, in that order, so that the frame sees them.
    return Eventually(seen, [&] {
      window.TakeEvents(false);
      world.Step();
    });
  };
  ASSERT_TRUE(leads_to("mousemove --window " + id + " 100 200 mousedown 1", Input::PointerPressed));
  EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));
  ASSERT_TRUE(leads_to("mousemove --window " + id + " 300 700",
                       [] { return Input::PointerPosition() == Vec2(300, 700); }));
  // The button is still down from the first action, so the touch lasts through the move.
  EXPECT_TRUE(Input::TouchActive());
  EXPECT_TRUE(leads_to("mouseup 1", Input::PointerReleased));
  EXPECT_TRUE(leads_to("windowfocus --sync " + id + " key Escape",
                       [] { return Input::KeyPressed("escape"); }));
  EXPECT_TRUE(
      leads_to("windowsize " + id + " 700 800", [&] { return window.Size() == Vec2(700, 800); }));
  EXPECT_TRUE(leads_to("windowunmap " + id, [&] { return window.minimised(); }));
}

}  // namespace
}  // namespace lantern

/*
 * Opens an SDL window, on the display or offscreen, and joins it to the engine: draw lists go to
 * the renderer, and SDL's events become queued input. The connection comes first, since SDL's
 * video must be running before a display can be measured or a window opened. A head start may then
 * look up and decode pictures on another thread while the window and its renderer are made. A
 * request to quit only sets a flag, which the owner has to read.
 */
#include "platform/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <map>

#include "engine/input.h"
#include "engine/log.h"
#include "platform/renderer.h"
#include "platform/sdl_system.h"

namespace lantern {
namespace {

constexpr const char* kTitle = "Copper Lantern Tale";
constexpr glm::ivec2 kSmallestSize{180, 320};
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.94f;

Uint32 ChooseVideo(Window::Kind kind) {
  const bool offscreen = kind == Window::Kind::kOffscreen;
  // An earlier offscreen window leaves its hint at override priority, which the plain SDL_SetHint
  // below could not replace.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still wins.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Override priority also beats the environment variable.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Only a window that is listened to can turn a signal into an orderly close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_INIT_VIDEO;
}

Vec2 SizeThatFitsTheDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Window::kDefaultSize;
  // One factor for both sides keeps the proportions, and it never exceeds 1. A usable area of 1366
  // by 728 allows 0.713 of the height, which gives 385 by 684.
  const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / Window::kDefaultSize;
  return glm::round(Window::kDefaultSize * std::min({1.f, room.x, room.y}));
}

SDL_Window* Open(Window::Kind kind, glm::ivec2 pixels) {
  // Asked for from the start, or the renderer would close the window and open another.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw FatalError(fmt::format("the window cannot be opened: {}", SDL_GetError()));
  if (kind == Window::Kind::kOnDisplay) {
    // The minimum never exceeds the size asked for, or SDL would enlarge the window: 160 by 400
    // gets a minimum of 160 by 320.
    SDL_SetWindowMinimumSize(window, std::min(kSmallestSize.x, pixels.x),
                             std::min(kSmallestSize.y, pixels.y));
  }
  return window;
}

void TakeKey(const SDL_KeyboardEvent& key) {
  static const std::map<SDL_Keycode, const char*> kNames{
      {SDLK_ESCAPE, "escape"},      {SDLK_AC_BACK, "escape"}, {SDLK_RETURN, "return"},
      {SDLK_KP_ENTER, "return"},    {SDLK_UP, "up"},          {SDLK_DOWN, "down"},
      {SDLK_BACKSPACE, "backspace"}};
  // Read from the modifiers of each key event, whether a press or a release, so a release of shift
  // or control is noticed too.
  Input::QueueShift((key.keysym.mod & KMOD_SHIFT) != 0);
  Input::QueueKeyHeld("control", (key.keysym.mod & KMOD_CTRL) != 0);
  if (key.keysym.sym == SDLK_c) Input::QueueKeyHeld("c", key.state == SDL_PRESSED);
  if (key.keysym.sym == SDLK_z) Input::QueueKeyHeld("z", key.state == SDL_PRESSED);
  const auto name = kNames.find(key.keysym.sym);
  // Holding a key down repeats only backspace; the other named keys act once to a press.
  const bool counts = key.state == SDL_PRESSED && (!key.repeat || key.keysym.sym == SDLK_BACKSPACE);
  if (counts && name != kNames.end()) Input::QueueKey(name->second);
}

}  // namespace

// The renderer is declared after the window, so it is built on it and destroyed before it.
struct Window::Parts {
  Parts(Kind kind, Vec2 size)
      : window(Open(kind, size)), renderer(window.get(), kind == Kind::kOnDisplay) {
    if (kind == Kind::kOnDisplay)
      SDL_SetWindowIcon(window.get(), LoadPicture("window_icon.png").get());
  }

  // On a dense display the mouse moves in coarser units than pixels.
  Vec2 ToPixels(int x, int y) const {
    // With a window 540 units wide and 1080 pixels wide, an x of 100 becomes 200.
    glm::ivec2 units(1);
    SDL_GetWindowSize(window.get(), &units.x, &units.y);
    return Vec2(x, y) * renderer.Size() / Vec2(units);
  }

  void Take(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::QueuePress(ToPixels(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::QueueRelease();
        break;
      case SDL_MOUSEMOTION:
        // Movement counts only while the left button is down, so hovering queues nothing.
        if (event.motion.state & SDL_BUTTON_LMASK)
          Input::QueueMove(ToPixels(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        TakeKey(event.key);
        break;
      case SDL_TEXTINPUT:
        Input::QueueTypedText(event.text.text);
        break;
      default:
        break;
    }
  }

  Owned<SDL_Window, SDL_DestroyWindow> window;
  Renderer renderer;
  bool closed = false;
};

// ChooseVideo runs as the argument, so its hints are set before SdlSystem is built.
Window::Connection::Connection(Kind kind) : video_(std::make_unique<SdlSystem>(ChooseVideo(kind))) {
  if (!video_->started()) {
    throw FatalError("there is no display to open a window on; set DISPLAY, or use --drive");
  }
}

// Defined here because the header only declares SdlSystem, and the pointer needs the whole type to
// delete it.
Window::Connection::~Connection() = default;

Window::Window(Kind kind, std::optional<Vec2> size, const HeadStart& head_start)
    : connection_(kind) {
  const Vec2 pixels = size ? *size : SizeThatFitsTheDisplay();
  // No sooner: while SDL connects to the display, it changes the whole process's locale.
  std::future<DecodedPictures> pictures;
  if (head_start) {
    // Borrowing by reference holds even if making the window throws, because the future's
    // destructor waits for the thread.
    pictures = std::async(std::launch::async, [&] {
      head_start(pixels);
      return DecodeWantedPictures(pixels);
    });
  }
  parts_ = std::make_unique<Parts>(kind, pixels);
  // Waits for the decoding to end, and rethrows here whatever the head start or a picture threw.
  if (pictures.valid()) parts_->renderer.Adopt(pictures.get());
}

Window::~Window() = default;

Vec2 Window::Size() const { return parts_->renderer.Size(); }

DrawCost Window::Draw(const DrawList& list) { return parts_->renderer.Draw(list); }

void Window::DrawAgain() { parts_->renderer.Submit(); }

void Window::Present() { parts_->renderer.Present(); }

void Window::SavePng(const std::string& file) { parts_->renderer.SavePng(file); }

void Window::TakeEvents(bool wait) {
  // Not for ever: a signal to close does not end the wait by itself.
  constexpr int kLongestWaitMilliseconds = 500;
  // Given no event to fill in, SDL leaves the one that ended the wait in the queue for the loop
  // below.
  if (wait) SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
  for (SDL_Event event; SDL_PollEvent(&event);) parts_->Take(event);
}

bool Window::minimised() const {
  return (SDL_GetWindowFlags(parts_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) !=
         0;
}

bool Window::closed() const { return parts_->closed; }

}  // namespace lantern

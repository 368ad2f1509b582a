/*
 * Runs the game's world without a screen. Frames pass only when Step is called, and Save draws a
 * picture in an offscreen window, writes it as a PNG and prints its path.
 */
#include "studio.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/system_fonts.h"
#include "platform/window.h"

namespace lantern {
namespace {

class NoPrefs final : public PrefsStore {
 public:
  PrefValues Load() override { return {}; }
  bool Commit(const PrefChanges& /*changes*/, bool /*sync_to_disk*/) override { return true; }
};

}  // namespace

// world_ is handed raw pointers to the clock, preferences and fonts, so those members must stay
// declared before it, which also makes them outlive it.
Studio::Studio(std::string folder)
    : folder_(std::move(folder)),
      prefs_(std::make_unique<NoPrefs>()),
      fonts_(MakeSystemFonts()),
      world_({.clock = &clock_, .prefs = prefs_.get(), .fonts = fonts_.get()}, {}) {
  std::filesystem::create_directories(folder_);
}

Studio::~Studio() = default;

void Studio::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_.Step();
}

void Studio::Save(const std::string& name, const DrawList& picture, Vec2 pixels) const {
  const std::string file = fmt::format("{}/{}.png", folder_, name);
  Window window(Window::Kind::kOffscreen, pixels);
  window.Draw(picture);
  window.SavePng(file);
  fmt::print("{}\n", file);
}

}  // namespace lantern

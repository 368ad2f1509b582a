// Keeps one of SDL's subsystems started.
#pragma once

#include <SDL.h>

namespace lantern {

class SdlSystem {
 public:
  explicit SdlSystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
  SdlSystem(const SdlSystem&) = delete;
  ~SdlSystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

}  // namespace lantern

// The mixer that is heard, by SDL_mixer. Nothing is decoded on the frame: effects are decoded as
// soon as the game looks them up, and music when it is played, starting a moment later.
#pragma once

#include <memory>

#include "engine/platform.h"

namespace lantern {

class Speakers : public Mixer {
 public:
  // Null, after a warning, when there is no sound device.
  static std::unique_ptr<Speakers> Open();

  // Once a frame: starts the clips that have been decoded, and lets go of music that has ended.
  virtual void Update() = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace lantern

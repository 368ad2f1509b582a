// Full-screen films. The game stands still under one, as it does under an advertisement.
//
//   const auto film = PlayFilm("Intro_Small.mp4", FilmSkip::kByTouch);
//   while (film) co_await NextFrame();
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/handle.h"

namespace lantern {

class Bitmap;

enum class FilmSkip { kNever, kByTouch };

// Shows a film of the resource folder "Films/" on black, as large as fits without stretching. Its
// sound is the clip beside it ("Films/Intro_Small.ogg"), if there is one. The handle lasts as long
// as the film does, and `on_finished` runs after it. A film that cannot be played gives a warning
// and is over in the next frame.
Handle<Object> PlayFilm(std::string_view name, FilmSkip skip, Callback on_finished = {});

// One open film. The platform makes these.
class FilmReel {
 public:
  virtual ~FilmReel() = default;
  virtual double Seconds() const = 0;
  // Decodes as far as that moment, which never goes back. The bitmap is always the same one.
  virtual const Bitmap& FrameAt(double seconds) = 0;
};

class FilmDecoder {
 public:
  virtual ~FilmDecoder() = default;
  // Throws a std::runtime_error that says why the file cannot be played.
  virtual std::unique_ptr<FilmReel> Open(const std::string& file) = 0;
};

}  // namespace lantern

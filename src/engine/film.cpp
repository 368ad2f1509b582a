/*
 * Plays a film over the whole game and ends it by destroying its object. PlayFilm opens the reel
 * and builds an object that survives scene changes, with a Projector on it that owns the reel. The
 * Projector draws the frame that is due by real time, and its Update decides when the film is
 * over: at its full length, at a skip, or at once when there is no reel.
 */
#include "engine/film.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/audio.h"
#include "engine/bitmap.h"
#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/takeover.h"
#include "engine/time.h"

namespace lantern {
namespace {

// A missing file, a platform without films and a decoder's runtime_error all end in a warning and
// a null reel, so the caller has one case to handle.
std::unique_ptr<FilmReel> OpenReel(const std::string& path) {
  try {
    const auto file = Resources::Locate(path);
    if (!file) throw std::runtime_error("it is missing");
    if (!CurrentPlatform().films) throw std::runtime_error("this device plays none");
    return CurrentPlatform().films->Open(*file);
  } catch (const std::runtime_error& fault) {
    Log::Warning(fmt::format("the film {} is left out: {}", path, fault.what()));
    return nullptr;
  }
}

// Only the frames that are drawn get decoded, so a film costs nothing in a run without a display.
class Projector final : public Graphic {
 public:
  Projector(std::unique_ptr<FilmReel> reel, FilmSkip skip, Callback on_finished)
      : reel_(std::move(reel)), skip_(skip), on_finished_(std::move(on_finished)) {}

  void Draw(Painter& painter) const override {
    if (!reel_) return;
    const Bitmap& frame = reel_->FrameAt(Elapsed());
    screen_ = {.size = Vec2(frame.width(), frame.height()), .opaque = true, .bitmap = &frame};
    const Rect& window = painter.placement().rect;
    // The smaller ratio fits both ways: a frame of 1920 by 1080 in a square window of 960 shows at
    // 960 by 540.
    const Vec2 ratio = window.size() / screen_.size;
    const Vec2 half = screen_.size * std::min(ratio.x, ratio.y) / 2.f;
    painter.Draw(screen_, Rect::Between(window.centre() - half, window.centre() + half),
                 {0, 0, 1, 1}, kWhite);
  }

 private:
  double Elapsed() const { return Time::RealNow() - began_; }

  void Update() override {
    const bool skipped =
        skip_ == FilmSkip::kByTouch && (Input::PointerPressed() || Input::KeyPressed("escape"));
    if (reel_ && !skipped && Elapsed() < reel_->Seconds()) return;
    // The lines below still use the object and this component, so they count on Destroy not
    // freeing either at once.
    object().Destroy();
    // The game has its frames back by the time it hears.
    object().Get<Takeover>()->SetEnabled(false);
    if (on_finished_) on_finished_();
  }

  std::unique_ptr<FilmReel> reel_;
  FilmSkip skip_;
  Callback on_finished_;
  // The clock starts when the component is made, not at the first frame drawn.
  double began_ = Time::RealNow();
  // A member and not a local of Draw, because the quad in the list keeps a pointer to it after
  // Draw returns.
  mutable Texture screen_;
};

}  // namespace

Handle<Object> PlayFilm(std::string_view name, FilmSkip skip, Callback on_finished) {
  const std::string path = fmt::format("Films/{}", name);
  auto reel = OpenReel(path);
  // "Films/Intro_Small.mp4" looks for the clip "Films/Intro_Small". Without a reel the clip stays
  // empty, so no sound plays without its pictures.
  const AudioClip sound = reel ? AudioClip::Find(path.substr(0, path.rfind('.'))) : AudioClip();

  Object& film = Object::Create("Film");
  film.KeepAcrossScenes();
  BuildThenWake([&] {
    film.Add<Canvas>(std::numeric_limits<int>::max());
    film.Add<Takeover>();
    film.Add<TouchBlocker>();
    film.Add<Image>(kBlack);
    film.Add<Projector>(std::move(reel), skip, std::move(on_finished));
  });
  film.Add<AudioSource>().PlayOneShot(sound);
  return film;
}

}  // namespace lantern

/*
 * Loads the film module when a film is opened and wraps the stream it returns as a reel. The reel
 * holds one bitmap, which it refreshes from the stream only when the requested time brings a new
 * picture. A missing module, a missing entry or an unplayable file ends in an exception from Open.
 */
#include "platform/films.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

#include "engine/bitmap.h"
#include "platform/film_module/film_module.h"

namespace lantern {
namespace {

class Reel final : public FilmReel {
 public:
  explicit Reel(std::unique_ptr<VideoStream> stream)
      : stream_(std::move(stream)), picture_(stream_->width(), stream_->height()) {
    // Clear, in case the first picture is late.
    picture_.EditRows(0, picture_.height());
  }

  double Seconds() const override { return stream_->Seconds(); }

  const Bitmap& FrameAt(double seconds) override {
    if (stream_->Advance(seconds)) stream_->CopyPicture(picture_.EditRows(0, picture_.height()));
    return picture_;
  }

 private:
  // Must come before the picture, whose size is read from the stream during construction.
  std::unique_ptr<VideoStream> stream_;
  Bitmap picture_;
};

class ModuleDecoder final : public FilmDecoder {
 public:
  explicit ModuleDecoder(std::string module_file) : module_file_(std::move(module_file)) {}

  std::unique_ptr<FilmReel> Open(const std::string& file) override {
    // Never unloaded: the reels, and what is thrown here, point into it.
    void* module = dlopen(module_file_.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "LanternOpenVideo") : nullptr;
    // Whichever of the two calls failed, dlerror holds its reason.
    if (!entry) throw std::runtime_error(dlerror());
    std::unique_ptr<VideoStream> stream;
    // The type is taken from the module's header, so both sides agree on the signature.
    reinterpret_cast<decltype(&LanternOpenVideo)>(entry)(file, stream);
    return std::make_unique<Reel>(std::move(stream));
  }

 private:
  std::string module_file_;
};

}  // namespace

std::unique_ptr<FilmDecoder> MakeFilmDecoder(std::string module_file) {
  return std::make_unique<ModuleDecoder>(std::move(module_file));
}

}  // namespace lantern

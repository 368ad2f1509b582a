// What the game and the film module know of each other. The module uses nothing of the engine.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace lantern {

class VideoStream {
 public:
  virtual ~VideoStream() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual double Seconds() const = 0;
  // Decodes as far as that moment. False when the picture is still the same one.
  virtual bool Advance(double seconds) = 0;
  virtual void CopyPicture(std::span<std::uint8_t> rgba) = 0;
};

// The module's one entry. Throws a std::runtime_error that says why the file cannot be played.
extern "C" void LanternOpenVideo(const std::string& file, std::unique_ptr<VideoStream>& stream);

}  // namespace lantern

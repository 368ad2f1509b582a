// Sound clips and the sources that play them. Whether a source still plays is worked out from the
// frames that have passed, so the game runs the same with and without a sound device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace lantern {

// Empty, or a clip known to exist.
class AudioClip {
 public:
  AudioClip() = default;
  // By resource path without the extension: "Audio/Scene/slash_1". Empty when there is none.
  static AudioClip Find(std::string_view path);
  // Throws a FatalError when there is none.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const AudioClip&) const = default;
  const std::string& path() const { return path_; }
  // The last part of the path.
  std::string name() const;
  float length() const;

 private:
  std::string path_;
};

// Falls silent when it is disabled, deactivated or destroyed.
class AudioSource final : public Component {
 public:
  // Plays `clip` from its beginning, in place of what was playing.
  void Play();
  // Plays a clip once, over whatever else is playing.
  void PlayOneShot(const AudioClip& shot, float volume_scale = 1);
  void Stop();
  bool playing() const;

  float volume() const { return volume_; }
  // Clamped to 0 to 1; reaches a clip that is playing.
  void SetVolume(float volume);

  void OnDisable() override { Stop(); }

  AudioClip clip;
  bool loop = false;

 private:
  struct Sounding {
    std::uint64_t voice;
    double ends_at;
    float volume_scale;
  };

  void Begin(const AudioClip& sound, float volume_scale, bool looped);

  std::vector<Sounding> sounding_;
  float volume_ = 1;
};

// The volume of everything that the game plays.
float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace lantern

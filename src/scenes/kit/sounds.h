// Sounds that belong to a screen's look rather than to the game's rules. They play at the saved
// effects volume, and ring on through a change of scene.
#pragma once

#include <string_view>

#include "engine/audio.h"

namespace lantern {

// In place of the last one.
void PlayEffect(const AudioClip& clip);

// Plays a clip whenever its object is shown.
class SoundOnShow final : public Component {
 public:
  explicit SoundOnShow(std::string_view clip) : clip_(AudioClip::Load(clip)) {}

  void OnEnable() override { PlayEffect(clip_); }

 private:
  AudioClip clip_;
};

}  // namespace lantern

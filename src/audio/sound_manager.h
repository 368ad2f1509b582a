// Plays the named sounds of the single-scene game, the board and the battle:
//
//   SoundManager::PlaySound(SoundName::Click);
//
// Music, sounds and interface sounds each have a global volume, which reaches what is already
// playing within a frame. Fades count real time.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "audio/sound_data.h"

namespace lantern {
namespace Veldrin::Sound {

class SoundManager final : public Component {
 public:
  static void PlaySound(SoundName soundName);
  // Music and interface sounds go on.
  static void StopAllSounds() { StopAll(AudioType::Sound); }

  // Any other music fades out while this one fades in.
  static void PlayMusic(const AudioClip& clip, float volume, bool loop, bool persist,
                        float fadeInSeconds, float fadeOutSeconds);
  static void PlaySound(const AudioClip& clip, float volume);
  // Each fades out over its own time.
  static void StopAll(AudioType kind);

  static float GlobalVolume();
  static float GlobalMusicVolume();
  static float GlobalSoundsVolume();
  static float GlobalUISoundsVolume();
  static void SetGlobalVolume(float volume);
  static void SetGlobalMusicVolume(float volume);
  static void SetGlobalSoundsVolume(float volume);
  static void SetGlobalUISoundsVolume(float volume);

  void Awake() override;

 private:
  // One source of the pool. It is free again when the source has fallen silent.
  struct Audio {
    Handle<AudioSource> source;
    SoundElement sound;
    float volume = 0;
    // Volume per second; negative once it has been told to stop.
    float fade_speed = 0;
  };

  static SoundManager& Instance();

  void Update() override;
  const std::optional<SoundElement>& Lookup(SoundName soundName);
  void Begin(const SoundElement& sound);
  Audio& FreeAudio();
  void ApplyVolume(const Audio& audio) const;
  void CutSoundsOfLastScene();

  // Nothing for a name that the list lacks.
  std::map<SoundName, std::optional<SoundElement>> soundDict;
  std::vector<Audio> pool_;
};

}  // namespace Veldrin::Sound

using Veldrin::Sound::SoundManager;

}  // namespace lantern

// Tagged channels for the world map's music and for the clips that scenes set on their objects.
//
// The loading scene places the manager (the template "Managers/WVKAudioManager"), and it stays for
// the whole run. Without one, nothing here sounds and every volume is 0.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio.h"

namespace lantern {

enum class eWVKAudioChannels : std::uint8_t {
  Ambient,
  Hits,
  PlayerVoice,
  EnemyVoice,
  Explosions,
  LoopingFX,
  LouderExplosions,
  GeneralEffects,
  SecondaryEffects,
  PowerupSounds,
};

// One source of a channel.
class WVKAudio final : public Component {
 public:
  void Init();
  void Play();
  // Without `repeat_performance`, a clip of the same name is left to go on undisturbed.
  void PlayClipImmediately(const AudioClip& clip_, float new_volume, bool repeat_performance);

  eWVKAudioChannels channel = eWVKAudioChannels::Ambient;
  Handle<AudioSource> source;
  AudioClip clip;
  float volume = 0.5f;
  bool auto_play = false;
  bool loop = false;
  float starting_vol = 0;
};

class WVKAudioManager final : public Component {
 public:
  static Handle<WVKAudioManager> Instance();

  // `speed` is ignored.
  static void PlayAudio(eWVKAudioChannels source, const AudioClip& clip, float volume, float speed,
                        bool repeat_performance);
  static void SetVolume(eWVKAudioChannels source, float volume);
  static float GetVolume(eWVKAudioChannels source);
  static void StopAudio(eWVKAudioChannels source);

  void Start() override;

 private:
  static std::vector<WVKAudio*> OnChannel(eWVKAudioChannels channel);
  void InitAudio();

  std::vector<Handle<WVKAudio>> audios;
};

}  // namespace lantern

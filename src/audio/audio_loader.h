// Plays the interface and reward sounds of the audio table by id, at the saved effects volume:
//
//   WVKAudioLoader::Instance()->Play("PAUSE", 0);
//
// Source 0 is for everything, 1 for the coin rain and 2 for the tavern. A source plays one id at a
// time.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace lantern {

namespace DBTypes {
struct AUDIO;
}

class WVKAudioLoader final : public Component {
 public:
  static constexpr int audio_sources = 4;

  // Empty once the application is quitting.
  static Handle<WVKAudioLoader> Instance();
  // Moves the master volume to silence, or back, by `fade_speed` a second.
  static void FadeAudio(float fade_speed, bool fade_out);

  void Play(std::string_view index, int audio_source);
  void StopPlaying(int audio_source);
  // Empty, and null, for an unknown id.
  AudioClip GetSelectedTrack(std::string_view name) const;
  DBTypes::AUDIO* GetSettings(std::string_view name) const;
  void BuildAudioClipIndex();

  void Start() override;
  void OnApplicationQuit() override;

 private:
  void Init();
  Routine PlayAgain(float delay, int audio_source);
  Routine DoAudioFade(float fade_speed, bool fade_out);

  std::vector<Handle<AudioSource>> audio;
  std::vector<AudioClip> clips;
  std::map<std::string, std::size_t, std::less<>> audio_clip_index;
  RoutineHandle repeats_[audio_sources];
  RoutineHandle fade_;
};

// Plays an id of the audio table whenever the Button on its object is clicked.
class WVKSheetAudio final : public Component {
 public:
  explicit WVKSheetAudio(std::string clip_id = "") : clip_id(std::move(clip_id)) {}

  void Awake() override;
  void OnPointerClick() const;

  std::string clip_id;
  bool can_play = true;
};

}  // namespace lantern

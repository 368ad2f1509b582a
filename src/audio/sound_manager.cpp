/*
 * Plays sounds on a pool of sources that grows when all are busy, owned by one object that
 * outlives scenes. A named sound is looked up once in the sound list and remembered; Begin then
 * gives it a source, and Update moves its fade and sets its volume every frame. The global volumes
 * live in the run state and are multiplied in last, apart from each sound's own volume.
 */
#include "audio/sound_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/resource_cache.h"
#include "core/utility_game.h"
#include "engine/prefs.h"
#include "engine/time.h"

namespace lantern::Veldrin::Sound {
namespace {

// The saved settings are read when this is first used in a run. The setters below change only this
// copy and save nothing.
struct Volumes {
  // With all at 0.5 and music at 0.8, music plays at 0.4 of its own volume.
  float Of(AudioType kind) const {
    if (kind == AudioType::Music) return all * music;
    return all * (kind == AudioType::Sound ? sounds : interface_sounds);
  }

  float all = 1;
  float music = Prefs::GetFloat(UtilityGame::VolumeMusic, 1);
  float sounds = Prefs::GetFloat(UtilityGame::VolumeSoundFx, 1);
  float interface_sounds = 1;
};

std::optional<SoundElement> FindInSoundList(SoundName name) {
  if (const auto list = LoadResourcesController::Instance()->LoadSoundData()) {
    const auto found = std::ranges::find(list->soundElements, name, &SoundElement::soundName);
    if (found != list->soundElements.end()) return *found;
  }
  Log::Warning(fmt::format("the sound list has no entry for {}", NameOf(name)));
  return std::nullopt;
}

}  // namespace

SoundManager& SoundManager::Instance() {
  auto& instance = RunState<Handle<SoundManager>>();
  if (!instance) {
    Object& made = Object::Create("SoundManager");
    made.KeepAcrossScenes();
    instance = made.Add<SoundManager>();
  }
  return *instance;
}

void SoundManager::Awake() { OnSceneLoaded().Add(this, &SoundManager::CutSoundsOfLastScene); }

void SoundManager::PlaySound(SoundName soundName) {
  const auto& sound = Instance().Lookup(soundName);
  if (!sound) return;
  if (sound->audioType == AudioType::Music) {
    PlayMusic(sound->clip, sound->volume, sound->loop, sound->persist, sound->fadeInSeconds,
              sound->fadeOutSeconds);
  } else if (sound->audioType == AudioType::Sound) {
    PlaySound(sound->clip, sound->volume);
  }
}

const std::optional<SoundElement>& SoundManager::Lookup(SoundName soundName) {
  const auto [entry, is_new] = soundDict.try_emplace(soundName);
  // A name that is not found is remembered as empty, so its warning comes once and not at every
  // play.
  if (is_new) entry->second = FindInSoundList(soundName);
  return entry->second;
}

void SoundManager::PlayMusic(const AudioClip& clip, float volume, bool loop, bool persist,
                             float fadeInSeconds, float fadeOutSeconds) {
  // This must come before Begin, or the new music would be told to stop as well.
  StopAll(AudioType::Music);
  Instance().Begin({.audioType = AudioType::Music,
                    .clip = clip,
                    .volume = volume,
                    .loop = loop,
                    .persist = persist,
                    .fadeInSeconds = fadeInSeconds,
                    .fadeOutSeconds = fadeOutSeconds});
}

void SoundManager::PlaySound(const AudioClip& clip, float volume) {
  Instance().Begin({.audioType = AudioType::Sound, .clip = clip, .volume = volume});
}

void SoundManager::Begin(const SoundElement& sound) {
  const bool fades_in = sound.fadeInSeconds > 0;
  Audio& audio = FreeAudio();
  audio.sound = sound;
  audio.volume = fades_in ? 0 : sound.volume;
  // A volume of 0.8 over 2 seconds rises by 0.4 a second. Setting 0 otherwise matters too, since a
  // reused entry may still hold the negative speed of its last fade.
  audio.fade_speed = fades_in ? sound.volume / sound.fadeInSeconds : 0;
  // Set before Play, so that a reused source does not start at its former volume.
  ApplyVolume(audio);
  audio.source->clip = sound.clip;
  audio.source->loop = sound.loop;
  audio.source->Play();
}

// The reference is good only until the pool next grows, as that can move the entries.
SoundManager::Audio& SoundManager::FreeAudio() {
  for (Audio& audio : pool_) {
    if (!audio.source->playing()) return audio;
  }
  return pool_.emplace_back(Audio{.source = object().Add<AudioSource>()});
}

void SoundManager::StopAll(AudioType kind) {
  for (Audio& audio : Instance().pool_) {
    // One that is already fading out is left alone: a new speed worked out from its lower volume
    // would stretch the fade.
    if (audio.sound.audioType != kind || audio.fade_speed < 0) continue;
    // At volume 0 the speed would come out as minus zero, which is not below 0, and Update would
    // never stop the source.
    if (audio.sound.fadeOutSeconds > 0 && audio.volume > 0) {
      // Counted from the present volume, so music caught at 0.4 while fading in still takes its
      // full time to fade out.
      audio.fade_speed = -audio.volume / audio.sound.fadeOutSeconds;
    } else {
      audio.source->Stop();
    }
  }
}

void SoundManager::CutSoundsOfLastScene() {
  for (const Audio& audio : pool_) {
    // Music is left to go on across scenes, whether or not it is marked to persist.
    if (audio.sound.audioType != AudioType::Music && !audio.sound.persist) audio.source->Stop();
  }
}

void SoundManager::Update() {
  for (Audio& audio : pool_) {
    if (!audio.source->playing()) continue;
    // The speed stays positive after a fade in, and the minimum holds the volume at the sound's
    // own.
    audio.volume = std::min(audio.volume + audio.fade_speed * Time::kRealDelta, audio.sound.volume);
    // Done even without a fade, because this is how a changed global volume reaches what is
    // already playing.
    ApplyVolume(audio);
    if (audio.fade_speed < 0 && audio.volume <= 0) audio.source->Stop();
  }
}

void SoundManager::ApplyVolume(const Audio& audio) const {
  audio.source->SetVolume(audio.volume * RunState<Volumes>().Of(audio.sound.audioType));
}

float SoundManager::GlobalVolume() { return RunState<Volumes>().all; }
float SoundManager::GlobalMusicVolume() { return RunState<Volumes>().music; }
float SoundManager::GlobalSoundsVolume() { return RunState<Volumes>().sounds; }
float SoundManager::GlobalUISoundsVolume() { return RunState<Volumes>().interface_sounds; }

void SoundManager::SetGlobalVolume(float volume) { RunState<Volumes>().all = volume; }
void SoundManager::SetGlobalMusicVolume(float volume) { RunState<Volumes>().music = volume; }
void SoundManager::SetGlobalSoundsVolume(float volume) { RunState<Volumes>().sounds = volume; }
void SoundManager::SetGlobalUISoundsVolume(float volume) {
  RunState<Volumes>().interface_sounds = volume;
}

}  // namespace lantern::Veldrin::Sound

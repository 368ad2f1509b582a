/*
 * Keeps one loader for the run, found in the scene or made on demand, which maps ids of the audio
 * table to clips and plays them on a few numbered sources. Play first clears its source, then the
 * table row decides between a single shot, a rattle of shots and a loop. Fades of the master
 * volume run as a routine on the same loader and announce their end as an event.
 */
#include "audio/audio_loader.h"

#include <algorithm>

#include "core/events.h"
#include "core/utils.h"
#include "data/audio.h"
#include "data/db.h"
#include "engine/controls.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

struct LoaderState {
  Handle<WVKAudioLoader> _instance;
  // The master volume as the loader found it, and the ceiling of its fades.
  float original_volume = MasterVolume();
  bool appclosing = false;
};

}  // namespace

Handle<WVKAudioLoader> WVKAudioLoader::Instance() {
  auto& state = RunState<LoaderState>();
  // Without this, a late call during shutdown would create a new loader.
  if (state.appclosing) return nullptr;
  if (state._instance) return state._instance;

  // The first one found stays and the others go.
  for (WVKAudioLoader* placed : FindComponents<WVKAudioLoader>()) {
    if (state._instance) {
      placed->object().Destroy();
    } else {
      state._instance = placed;
    }
  }
  if (!state._instance) state._instance = Object::Create("WVKAudioLoader").Add<WVKAudioLoader>();
  // Done here and not in Start, so that the caller can play at once.
  state._instance->Init();
  return state._instance;
}

void WVKAudioLoader::Init() {
  while (std::ssize(audio) < audio_sources) audio.emplace_back(object().Add<AudioSource>());
  clips.clear();
  audio_clip_index.clear();
  for (const DBTypes::AUDIO& row : DB::AUDIO()) {
    if (const AudioClip clip = AudioClip::Find("Audio/" + row.path)) {
      // The index is a place in clips and not a row number, since rows without a clip are left
      // out.
      audio_clip_index[row.ID] = clips.size();
      clips.push_back(clip);
    }
  }
  object().KeepAcrossScenes();
}

void WVKAudioLoader::BuildAudioClipIndex() {
  audio_clip_index.clear();
  for (const DBTypes::AUDIO& row : DB::AUDIO()) {
    // "UI/Click" gives "Click". Without a slash, rfind gives npos, which wraps to 0 when 1 is
    // added, so the whole path is taken.
    const std::string name = row.path.substr(row.path.rfind('/') + 1);
    const auto clip = std::ranges::find(clips, name, &AudioClip::name);
    if (clip != clips.end()) audio_clip_index[row.ID] = clip - clips.begin();
  }
}

void WVKAudioLoader::Start() {
  if (Instance() != this) return object().Destroy();
  // A fade may already be running by now, and its halfway volume must not become the ceiling.
  if (!fade_.running()) RunState<LoaderState>().original_volume = MasterVolume();
  if (audio_clip_index.empty()) BuildAudioClipIndex();
}

void WVKAudioLoader::OnApplicationQuit() { RunState<LoaderState>().appclosing = true; }

void WVKAudioLoader::Play(std::string_view index, int audio_source) {
  // This also checks the source number, as it goes through at(), before the unchecked access
  // below.
  StopPlaying(audio_source);
  AudioSource& source = *audio[audio_source];
  source.clip = GetSelectedTrack(index);
  if (clips.empty()) return;
  DBTypes::AUDIO* row = GetSettings(index);
  if (!row) return;

  source.loop = row->loop;
  // The row belongs to the table, so the clamped volume stays there for later plays.
  row->volume = Clamp01(row->volume);
  source.SetVolume(Inventory::SFXVolume() * row->volume);
  if (!row->loop) {
    source.PlayOneShot(source.clip);
  } else if (row->RepeatRate > 0) {
    repeats_[audio_source] = StartRoutine(PlayAgain(row->RepeatRate, audio_source));
  } else {
    source.Play();
  }
}

// The shots overlap, which is what makes a counter rattle.
Routine WVKAudioLoader::PlayAgain(float delay, int audio_source) {
  // StopPlaying ends the loop by stopping the routine and also by emptying the clip that is tested
  // here. A delay of 0.25 starts about four shots a second.
  const Handle<AudioSource> source = audio[audio_source];
  while (source->clip) {
    source->PlayOneShot(source->clip);
    co_await Seconds(delay);
  }
}

void WVKAudioLoader::StopPlaying(int audio_source) {
  AudioSource& source = *audio.at(audio_source);
  repeats_[audio_source].Stop();
  source.Stop();
  source.loop = false;
  source.clip = {};
}

AudioClip WVKAudioLoader::GetSelectedTrack(std::string_view name) const {
  const auto entry = audio_clip_index.find(name);
  if (entry != audio_clip_index.end()) return clips[entry->second];
  Utils::LogWarning("Audio clip was not found in the project:" + std::string(name));
  return {};
}

DBTypes::AUDIO* WVKAudioLoader::GetSettings(std::string_view name) const {
  DBTypes::AUDIO* row = DB::AUDIO()[name];
  if (!row) Utils::LogWarning("Invalid audio clip key selected:" + std::string(name));
  return row;
}

void WVKAudioLoader::FadeAudio(float fade_speed, bool fade_out) {
  const auto loader = Instance();
  if (!loader) return;
  // Two opposite fades would hold each other up for ever.
  loader->fade_.Stop();
  loader->fade_ = loader->StartRoutine(loader->DoAudioFade(fade_speed, fade_out));
}

Routine WVKAudioLoader::DoAudioFade(float fade_speed, bool fade_out) {
  const float ceiling = RunState<LoaderState>().original_volume;
  const float target = fade_out ? 0 : ceiling;
  const float direction = fade_out ? -1 : 1;
  // The exact comparison works because the clamp lands on the target itself: from 0.05, a step of
  // -0.1 gives 0 and not -0.05. The speed must be above 0, or the loop would not end. If the
  // volume is already there, the event comes without any wait.
  while (MasterVolume() != target) {
    const float moved = MasterVolume() + Time::Delta() * fade_speed * direction;
    SetMasterVolume(std::clamp(moved, 0.f, ceiling));
    co_await NextFrame();
  }
  if (fade_out) {
    WVKEvents::OnAudioFadedOut();
  } else {
    WVKEvents::OnAudioFadedIn();
  }
}

void WVKSheetAudio::Awake() {
  if (auto* button = object().Get<Button>()) {
    button->onClick.Add(this, &WVKSheetAudio::OnPointerClick);
  }
}

void WVKSheetAudio::OnPointerClick() const {
  if (!can_play) return;
  if (const auto loader = WVKAudioLoader::Instance()) loader->Play(clip_id, 0);
}

}  // namespace lantern

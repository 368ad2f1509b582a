/*
 * Finds the one manager that a scene has placed, gathers the WVKAudio components on its object and
 * sends each static call to those tagged with the wanted channel. A channel can have several
 * sources, and a call reaches all of them, except that the volume is read from the first. With no
 * manager the list of sources is empty, so the calls do nothing.
 */
#include "audio/audio_manager.h"

#include "core/front_end.h"
#include "core/utils.h"
#include "engine/canvas.h"
#include "engine/run_state.h"
#include "progress/player_data_prefs.h"

namespace lantern {

void WVKAudio::Init() {
  // The volume and the loop flag are set even when there is no clip yet, since one can come later
  // through PlayClipImmediately.
  if (!source) return;
  source->SetVolume(volume);
  source->loop = loop;
  if (!clip) return;
  source->clip = clip;
  if (auto_play) {
    source->Play();
  } else {
    source->Stop();
  }
}

void WVKAudio::Play() {
  source->clip = clip;
  source->Play();
}

void WVKAudio::PlayClipImmediately(const AudioClip& clip_, float new_volume,
                                   bool repeat_performance) {
  if (new_volume >= 0) volume = new_volume;
  source->SetVolume(new_volume);
  // An empty clip changes the volume and lets the current one go on.
  if (!clip_) return;
  if (repeat_performance || !clip || clip.name() != clip_.name()) {
    clip = clip_;
    Play();
  }
}

Handle<WVKAudioManager> WVKAudioManager::Instance() {
  auto& held = RunState<Handle<WVKAudioManager>>();
  if (held) return held;

  for (WVKAudioManager* placed : FindComponents<WVKAudioManager>()) {
    if (held) {
      placed->object().Destroy();
    } else {
      held = placed;
    }
  }
  if (held) {
    held->InitAudio();
  } else {
    Utils::Log("WVKAudiomanager not found");
  }
  return held;
}

void WVKAudioManager::InitAudio() {
  // Instance and Start can both lead here, but the sources are gathered and started once.
  if (!audios.empty()) return;
  for (WVKAudio* audio : object().GetAll<WVKAudio>()) {
    audios.emplace_back(audio);
    audio->Init();
  }
}

void WVKAudioManager::Start() {
  Object& held = Instance()->object();
  // A later scene's manager removes itself but still runs on, to move the one that stays to the
  // new scene's camera.
  if (&held != &object()) object().Destroy();
  held.KeepAcrossScenes();
  if (const Camera* camera = Camera::Main()) held.SetPosition(camera->object().Position());
}

std::vector<WVKAudio*> WVKAudioManager::OnChannel(eWVKAudioChannels channel) {
  std::vector<WVKAudio*> tagged;
  if (const auto manager = Instance()) {
    for (const auto& audio : manager->audios) {
      // Entries without a source are left out, so the callers use it unchecked.
      if (audio->channel == channel && audio->source) tagged.push_back(audio.get());
    }
  }
  return tagged;
}

void WVKAudioManager::PlayAudio(eWVKAudioChannels source, const AudioClip& clip, float volume,
                                float /*speed*/, bool repeat_performance) {
  // The settings' sound switch silences every effect, the board's and the fighters' included. The
  // world map has no such switch, only its sliders.
  const bool switched_off = !OnTheMap() && PlayerDataPrefs::SOUND_ON() == 0;
  // The clip is still put in at volume 0, so a later SetVolume can make it heard.
  if (switched_off && source != eWVKAudioChannels::Ambient) volume = 0;
  for (WVKAudio* audio : OnChannel(source)) {
    audio->PlayClipImmediately(clip, volume, repeat_performance);
  }
}

void WVKAudioManager::SetVolume(eWVKAudioChannels source, float volume) {
  for (WVKAudio* audio : OnChannel(source)) audio->source->SetVolume(volume);
}

float WVKAudioManager::GetVolume(eWVKAudioChannels source) {
  const auto tagged = OnChannel(source);
  return tagged.empty() ? 0 : tagged.front()->source->volume();
}

void WVKAudioManager::StopAudio(eWVKAudioChannels source) {
  for (WVKAudio* audio : OnChannel(source)) audio->source->Stop();
}

}  // namespace lantern

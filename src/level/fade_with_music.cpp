/*
 * Ties a cover's opacity to the falling music volume, so that both finish together, and builds the
 * change to the loading scene on that.
 */
#include "level/fade_with_music.h"

#include "audio/audio_manager.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frontend/modal_background.h"
#include "level/level_names.h"

namespace lantern {

Routine FadeWithMusic(Handle<Image> cover, float speed) {
  float volume = WVKAudioManager::GetVolume(eWVKAudioChannels::Ambient);
  cover->object().SetActive(true);
  cover->SetAlpha(0);
  while (volume > 0) {
    co_await NextFrame();
    // From volume 0.6 at speed 0.6 this takes a second.
    volume = MoveTowards(volume, 0, Time::Delta() * speed);
    WVKAudioManager::SetVolume(eWVKAudioChannels::Ambient, volume);
    cover->SetAlpha(1 - volume);
  }
}

Routine FadeToLoadingScene(Handle<Image> cover, float speed) {
  cover->color = kBlack;
  Routine fade = FadeWithMusic(cover, speed);
  co_await fade;
  // With silent music the loop does not run and the cover is still clear, so it is made opaque
  // here.
  cover->SetAlpha(1);
  WVKModalBackground::DisableModal();
  WVKModalBackground::popups_active() = 0;
  LoadScene(SceneName(eWVKLevelNames::_2_LoadScene));
}

}  // namespace lantern

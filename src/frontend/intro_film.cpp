/*
 * Plays the intro film with the music channel silenced, waits frame by frame until the film's
 * object is gone, and then puts back the two volumes noted before it started.
 */
#include "frontend/intro_film.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "progress/inventory.h"

namespace lantern {

Routine PlayIntroFilm(FilmSkip skip) {
  const float music = WVKAudioManager::GetVolume(eWVKAudioChannels::Ambient);
  const float master = MasterVolume();
  WVKAudioManager::SetVolume(eWVKAudioChannels::Ambient, 0);
  // Music at 0.3 and effects at 0.8 give a film at 0.8.
  SetMasterVolume(std::max(Inventory::BGVolume(), Inventory::SFXVolume()));

  const Handle<Object> film = PlayFilm("Intro_Small.mp4", skip);
  while (film) co_await NextFrame();

  SetMasterVolume(master);
  WVKAudioManager::SetVolume(eWVKAudioChannels::Ambient, music);
}

}  // namespace lantern

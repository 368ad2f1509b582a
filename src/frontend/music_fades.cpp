/*
 * Steps the music channel towards a target once a frame, by the rate times the frame's time. At a
 * rate of 0.5, fading from 1 to silence takes two seconds.
 */
#include "frontend/music_fades.h"

#include "audio/audio_manager.h"
#include "engine/math.h"
#include "engine/time.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

float MusicVolume() { return WVKAudioManager::GetVolume(eWVKAudioChannels::Ambient); }

Routine FadeMusic(float volume, float target, float rate) {
  // The exact comparison relies on MoveTowards landing on the target instead of passing it.
  while (volume != target) {
    volume = MoveTowards(volume, target, Time::Delta() * rate);
    WVKAudioManager::SetVolume(eWVKAudioChannels::Ambient, volume);
    co_await NextFrame();
  }
}

}  // namespace

Routine FadeMusicOut(float rate) { return FadeMusic(MusicVolume(), 0, rate); }

Routine WaitForMusicToFade(bool force) {
  if (Inventory::StagesUnlocked() != 0 && !force) co_return;
  while (MusicVolume() > 0) co_await NextFrame();
}

// The present volume is read as the target before the first step overwrites it.
Routine FadeMusicBackIn(float rate) { return FadeMusic(0, MusicVolume(), rate); }

}  // namespace lantern

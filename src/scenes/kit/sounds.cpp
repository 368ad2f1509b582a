/*
 * Sends a clip to the general effects channel, reading the volume from the inventory at each call.
 */
#include "scenes/kit/sounds.h"

#include "audio/audio_manager.h"
#include "progress/inventory.h"

namespace lantern {

void PlayEffect(const AudioClip& clip) {
  WVKAudioManager::PlayAudio(eWVKAudioChannels::GeneralEffects, clip, Inventory::SFXVolume(), -1,
                             true);
}

}  // namespace lantern

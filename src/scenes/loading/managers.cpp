// The templates of the managers that last for the whole run.
#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "services/ads_manager.h"
#include "services/advertisement_service.h"
#include "services/tracking.h"

namespace lantern {
namespace {

template <typename Manager>
void Bare(Object& root) {
  root.Add<Manager>();
}

void BuildAudioChannels(Object& root) {
  using enum eWVKAudioChannels;
  for (const auto channel :
       {Ambient, Hits, PlayerVoice, Explosions, SecondaryEffects, PowerupSounds}) {
    auto& audio = root.Add<WVKAudio>();
    audio.channel = channel;
    audio.source = root.Add<AudioSource>();
    audio.loop = channel == Ambient;
  }
  root.Add<WVKAudioManager>();
}

const TemplateEntry kTemplates[] = {
    {"Managers/GameManager", Bare<GameManager>},
    {"Managers/BaseTracking", Bare<NineHillsTracking>},
    {"Managers/AdvertisementManager", Bare<AdvertisementService>},
    {"Managers/AdsManager", Bare<AdsManager>},
    {"Managers/WVKAudioManager", BuildAudioChannels},
};

}  // namespace
}  // namespace lantern

// The templates of the managers that last for the whole run.
#include "audio/audio_manager.h"
#include "core/developer/log_viewer.h"
#include "core/game_manager.h"
#include "engine/canvas.h"
#include "scenes/kit/widgets.h"
#include "services/ads_manager.h"
#include "services/advertisement_service.h"
#include "services/tracking.h"

namespace lantern {
namespace {

// Serves the three managers in the table that need only their own component on the root: each use
// of Bare in kTemplates becomes a separate function with the signature that TemplateEntry takes.
template <typename Manager>
void Bare(Object& root) {
  root.Add<Manager>();
}

// The log box is built first and switched off, because the GameManager on the same root is handed
// it as its reporter.
void BuildGameManager(Object& root) {
  constexpr int kUnderTheBanner = 490;
  root.Add<Canvas>(kUnderTheBanner);
  Object& viewer = Box(root, "LogViewer", Top(400), {1040, 300});
  viewer.Add<Image>(kBlack.WithAlpha(0.5f));
  Text& lines = Label(viewer, "", 24, Centre().Sized(1010, 280));
  lines.look.horizontal = lines.look.vertical = Align::kStart;
  viewer.Add<LogViewer>().text = lines;
  viewer.SetActive(false);
  root.Add<GameManager>().reporter = viewer;
}

// Gives every listed channel its own WVKAudio and its own AudioSource, all on the one root, and
// adds the manager after them. A new channel has to be added to this list to get a source.
void BuildAudioChannels(Object& root) {
  using enum eWVKAudioChannels;
  for (const auto channel :
       {Ambient, Hits, PlayerVoice, Explosions, GeneralEffects, SecondaryEffects, PowerupSounds}) {
    auto& audio = root.Add<WVKAudio>();
    audio.channel = channel;
    audio.source = root.Add<AudioSource>();
    // The ambient channel alone repeats.
    audio.loop = channel == Ambient;
  }
  root.Add<WVKAudioManager>();
}

const TemplateEntry kTemplates[] = {
    {"Managers/GameManager", BuildGameManager},
    {"Managers/BaseTracking", Bare<NineHillsTracking>},
    {"Managers/AdvertisementManager", Bare<AdvertisementService>},
    {"Managers/AdsManager", Bare<AdsManager>},
    {"Managers/WVKAudioManager", BuildAudioChannels},
};

}  // namespace
}  // namespace lantern

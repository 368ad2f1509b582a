/*
 * Plays sounds into a recording mixer and reads back which clips were started, how loud they were
 * and whether they were stopped. Requests come in by name, by table ID and by channel, and all of
 * them end in the mixer's list of played voices. Stopped voices stay in that list, so its size
 * counts every start, while Sounding() gives just what can still be heard.
 */
#include <gmock/gmock.h>

#include "audio/audio_loader.h"
#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "core/events.h"
#include "data/audio.h"
#include "data/db.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "progress/inventory.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using namespace testing;

// LoadScene refers to it by this name. It builds nothing, so what sounds afterwards was carried
// over from the scene before.
const SceneEntry kEmptyScene("Silence", [] {});

class Sounds : public Test, public TestWorld {
 protected:
  static WVKAudioLoader& loader() { return *WVKAudioLoader::Instance(); }

  // The names of the clips that were started and not stopped.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& voice : mixer.played) {
      // A clip without a folder keeps its whole name, because npos + 1 wraps round to 0.
      if (!voice.stopped) names.push_back(voice.clip.substr(voice.clip.rfind('/') + 1));
    }
    return names;
  }
};

TEST_F(Sounds, EveryNameAndEveryIdHasAClip) {
  for (int i = 0; i <= static_cast<int>(SoundName::Fatality); ++i) {
    SoundManager::PlaySound(static_cast<SoundName>(i));
  }
  EXPECT_THAT(mixer.played, SizeIs(31));
  for (const auto& row : DB::AUDIO()) EXPECT_TRUE(loader().GetSelectedTrack(row.ID)) << row.ID;
}

TEST_F(Sounds, NameWithoutAnEntryWarnsOnceAndPlaysNothing) {
  for (int i = 0; i < 2; ++i) SoundManager::PlaySound(static_cast<SoundName>(99));
  EXPECT_THAT(log, ElementsAre(HasSubstr("no entry")));
  EXPECT_THAT(mixer.played, IsEmpty());
}

TEST_F(Sounds, StoppingOrChangingSceneCutsEffectsButNotMusic) {
  SoundManager::PlaySound(SoundName::Background);
  SoundManager::PlaySound(SoundName::Hit1);
  SoundManager::PlaySound(SoundName::Hit1);
  EXPECT_THAT(Sounding(), ElementsAre("fight", "Hit1", "Hit1"));
  SoundManager::StopAllSounds();
  // Starts in the same frame as the stop and must survive it: the stop may only reach effects that
  // are already playing.
  SoundManager::PlaySound(SoundName::Kill);
  Step();
  EXPECT_THAT(Sounding(), ElementsAre("fight", "Kill"));
  LoadScene("Silence");
  Step();
  EXPECT_THAT(Sounding(), ElementsAre("fight"));
}

TEST_F(Sounds, CoinsRattleUntilTheirSourceIsGivenAnotherClip) {
  loader().Play("COIN", 1);
  Wait(0.35f);
  EXPECT_THAT(Sounding(), AllOf(SizeIs(4), Each("coin_counter")));
  loader().Play("POP", 1);
  // Longer than the wait that brought four coins, so a rattle still running would show up beside
  // the pop.
  Wait(0.5f);
  EXPECT_THAT(Sounding(), ElementsAre("pop-sound"));
  loader().Play("NO_SUCH_ID", 1);
  EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(Sounds, ClickedElementPlaysAtItsRowsShareOfTheEffectsVolume) {
  Inventory::SFXVolume.Set(0.5f);
  Object& element = Object::Create("Element");
  const Button& button = element.Add<Button>();
  auto& click = element.Add<WVKSheetAudio>("LEVELUPSTAT");
  button.onClick();
  click.can_play = false;
  button.onClick();
  ASSERT_THAT(mixer.played, SizeIs(1));
  // The effects volume of 0.5 times the row's share of 0.7. The second click adds no voice, since
  // can_play is off by then.
  EXPECT_FLOAT_EQ(mixer.played[0].volume, 0.35f);
}

TEST_F(Sounds, MasterVolumeFadesOutAndBackToWhereItWas) {
  auto& hub = Object::Create("Events").Add<WVKEvents>();
  std::string ends;
  hub.onAudioFadedOut.Add(&hub, [&] { ends += "out "; });
  hub.onAudioFadedIn.Add(&hub, [&] { ends += "in "; });
  SetMasterVolume(0.8f);
  WVKAudioLoader::FadeAudio(1, true);
  Wait(0.5f);
  // The fade goes by a fixed amount per second and not by a share of the start: 0.8 - 0.5 = 0.3,
  // where a share would give 0.4.
  EXPECT_NEAR(MasterVolume(), 0.3f, 0.02f);
  Wait(0.5f);
  WVKAudioLoader::FadeAudio(1, false);
  Wait(2);
  EXPECT_EQ(MasterVolume(), 0.8f);
  EXPECT_EQ(ends, "out in ");
}

TEST_F(Sounds, ChannelKeepsItsTuneAcrossScenesUntilGivenAnother) {
  using enum eWVKAudioChannels;
  const auto play = [](const char* tune, float volume, bool again) {
    WVKAudioManager::PlayAudio(Ambient, AudioClip::Load(tune), volume, -1, again);
  };
  play("Audio/Music/title", 1, false);
  EXPECT_THAT(mixer.played, IsEmpty()) << "there is no manager yet";

  Instantiate("Managers/WVKAudioManager");
  play("Audio/Music/title", 1, false);
  LoadScene("Silence");
  Step();
  // The manager from before the scene change is still there, so this one is surplus. One may
  // remain, and the tune must go on without a new start.
  Instantiate("Managers/WVKAudioManager");
  Step();
  play("Audio/Music/title", 0.25f, false);
  EXPECT_THAT(FindComponents<WVKAudioManager>(), SizeIs(1));
  // Asking for the tune that is already playing changes the volume of its voice and starts no
  // second one.
  EXPECT_THAT(mixer.played, ElementsAre(FieldsAre("Audio/Music/title", 0.25f, true, false)));
  EXPECT_EQ(WVKAudioManager::GetVolume(Ambient), 0.25f);
  EXPECT_EQ(WVKAudioManager::GetVolume(EnemyVoice), 0);

  play("Audio/Music/title", 1, true);
  play("Audio/Music/map", 1, false);
  // One voice from before, one because the last argument forces a restart, and one for the other
  // tune.
  EXPECT_THAT(mixer.played, SizeIs(3));
  EXPECT_THAT(Sounding(), ElementsAre("map"));
}

}  // namespace
}  // namespace lantern

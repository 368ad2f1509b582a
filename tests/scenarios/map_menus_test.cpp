// The menus of the world-map front end, walked by touch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "core/files.h"
#include "data/db.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/takeover.h"
#include "engine/text.h"
#include "frontend/modal_background.h"
#include "level/level.h"
#include "progress/inventory.h"
#include "scenes/kit/layout.h"
#include "support/game.h"
#include "text/language_screen.h"

namespace lantern {
namespace {

using testing::Contains;

// Restart brings the game back to the title, so a call is followed by OpenMap and not by a tap on
// the map. Nodes count from 0, and the one whose number equals `stages` is the last that opens:
// after Unlock(game, 2), Level_2 can be played and Level_3 cannot.
void Unlock(Game& game, int stages) {
  Inventory::UnlockLevel(stages);
  game.Restart();
}

void OpenMap(Game& game) {
  game.Tap("StartButton");
  game.WaitForControl("BackButton");
  game.Wait(0.5f);
}

// `value` is the fraction of the slider's width at which it is touched, halfway up: 0.25 is a
// quarter of the way across. The rectangle is read once, so the half second before it lets a
// window that is still moving come to rest. The touch need not land exactly on the fraction, hence
// the tolerance of 0.01 in the checks.
void Slide(Game& game, std::string_view slider, float value) {
  game.WaitForControl(slider);
  game.Wait(0.5f);
  game.TapAt(WindowRect(*FindObject(slider)).At({value, 0.5f}));
}

// Drags a finger from y 200 to y 800 in moves of 50 pixels, with a step after each so that the
// scrolling sees a movement and not a jump. Dragging the land down brings later nodes into view.
// The three seconds let it run out before the next touch.
void SwipeDown(Game& game) {
  game.Command("down 10 200");
  for (int y = 200; y <= 800; y += 50) {
    game.Command("move 10 " + std::to_string(y));
    game.Step();
  }
  game.Command("up");
  game.Wait(3);
}

TEST(MapMenus, ANewPlayerGoesByWayOfATipIntoTheFirstFight) {
  // This key holds the progress of the other game. The 3 in it must not count here: the fight that
  // opens is level 0.
  Game game({.prefs = {{"CURRENT_LEVEL", 3}}, .start = FrontEnd::kMap});
  game.Tap("StartButton");
  EXPECT_FALSE(game.HasControl("OptionsButton"));
  game.WaitFor("scene", "_2_LoadScene");
  game.Wait(1);
  EXPECT_TRUE(game.Shows(DB::COPY().loading_1().copy()));
  game.WaitFor("scene", "_3_GameScene");
  EXPECT_EQ(game.State()["level"], 0);
  EXPECT_EQ(MasterVolume(), 1);
}

TEST(MapMenus, ANodePlaysItsOwnLevelAndLeavesTheOtherGameAlone) {
  for (const Vec2 window : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
    Game game({.prefs = {{"CURRENT_LEVEL", 4}}, .start = FrontEnd::kMap, .window = window});
    Unlock(game, 2);
    OpenMap(game);
    EXPECT_THAT(game.Sounds(), Contains("Audio/Music/map"));

    // Two levels are unlocked, so this node is still shut and its tap must open no window.
    // Level_2, the newest, does open one.
    game.Tap("Level_3");
    game.Wait(1);
    EXPECT_FALSE(game.HasControl("ToBattleButton"));
    game.Tap("Level_2");
    game.Tap("CloseButton");
    game.Tap("Level_1");
    game.WaitForControl("ToBattleButton");
    // Node names and the state count levels from 0, while the window counts from 1: Level_1 is
    // shown as "Level 2" and played as level 1.
    EXPECT_TRUE(game.Shows("Level 2"));
    game.Tap("ToBattleButton");
    game.WaitFor("scene", "_3_GameScene");
    EXPECT_EQ(game.State()["level"], 1);
    EXPECT_EQ(game.prefs.values.at("CURRENT_LEVEL"), PrefValue(4));
  }
}

TEST(MapMenus, TheMapScrollsToItsLastNodeAndIsFoundThereAfterARestart) {
  Game game({.start = FrontEnd::kMap});
  Unlock(game, 1);
  OpenMap(game);
  EXPECT_TRUE(game.HasControl("Level_0"));
  for (int swipe = 0; swipe < 20; ++swipe) SwipeDown(game);
  EXPECT_TRUE(game.HasControl("Level_124"));

  // Only one level is unlocked, so the map cannot find this place from the player's progress. It
  // has to remember where it was scrolled to, through the title and a restart.
  game.Tap("BackButton");
  game.WaitForControl("StartButton");
  game.Restart();
  OpenMap(game);
  EXPECT_TRUE(game.HasControl("Level_124"));
}

TEST(MapMenus, ATavernOpensWithItsLevel) {
  Game game({.start = FrontEnd::kMap});
  Unlock(game, 4);
  OpenMap(game);
  game.Tap("Tavern_0");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("The Tipsy Moth"));

  // One more level makes the difference: the tavern stays shut at 4 and opens at 5. While it is
  // open it covers the nodes, so Level_5 is out of reach until it closes.
  Unlock(game, 5);
  OpenMap(game);
  game.Tap("Tavern_0");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("The Tipsy Moth"));
  EXPECT_FALSE(game.HasControl("Level_5"));
  game.Tap("CloseButton");
  game.WaitForControl("Level_5");
}

TEST(MapMenus, OptionsAreHeardAtOnceAndKept) {
  Game game({.start = FrontEnd::kMap});
  // The setting is read and not assumed, so the check after the restart only asks that one tap has
  // turned it round.
  const bool notifications = Inventory::Notifications();
  game.Tap("OptionsButton");
  Slide(game, "MusicSlider", 0.25f);
  Slide(game, "SoundSlider", 0.75f);
  EXPECT_NEAR(WVKAudioManager::GetVolume(eWVKAudioChannels::Ambient), 0.25, 0.01);
  EXPECT_NEAR(WVKAudioManager::GetVolume(eWVKAudioChannels::Hits), 0.75, 0.01);
  EXPECT_TRUE(game.Shows(" v 1.0.9"));
  game.Tap("NotificationsToggle");
  game.Tap("CloseButton");
  game.WaitForControl("StartButton");
  // Each window that opens is counted, and closing must take it off again. A count left above zero
  // would tell the game that something still covers the screen.
  EXPECT_EQ(WVKModalBackground::popups_active(), 0);

  game.Restart();
  EXPECT_NEAR(Inventory::BGVolume(), 0.25, 0.01);
  EXPECT_NEAR(Inventory::SFXVolume(), 0.75, 0.01);
  EXPECT_NE(Inventory::Notifications(), notifications);
}

TEST(MapMenus, TheFilmLeavesTheGameAsLoudAsItWas) {
  Game game({.start = FrontEnd::kMap});
  game.Tap("OptionsButton");
  Slide(game, "MusicSlider", 0.25f);
  game.Tap("FilmButton");
  // The options window has a CloseButton of its own. Without this wait the next one could be met
  // by that button, before the film has begun.
  ASSERT_TRUE(game.StepUntil(Takeover::InForce));
  // Closing at once cuts the fade back up short.
  game.WaitForControl("CloseButton");
  game.Tap("CloseButton");
  game.WaitForControl("StartButton");
  // The two volumes are separate: the master must be back at full, and the music channel still at
  // the quarter that the player chose.
  EXPECT_EQ(MasterVolume(), 1);
  EXPECT_NEAR(WVKAudioManager::GetVolume(eWVKAudioChannels::Ambient), 0.25, 0.01);
}

TEST(MapMenus, AChosenLanguageShowsAtOnceAndAfterARestart) {
  Game game({.start = FrontEnd::kMap});
  game.Tap("OptionsButton");
  game.Tap("LanguageButton");
  game.Tap("Language_fr");
  EXPECT_EQ(Inventory::Language(), 6);
  // Column names the language outright, so the expected text does not depend on the language in
  // force, which is the very thing under test.
  EXPECT_EQ(WVKLanguageScreen::instance()->title->text,
            DB::COPY().options_button_language().Column(TableLanguage::fr));
  game.Tap("ContinueButton");
  game.WaitForControl("StartButton");

  game.Restart();
  game.WaitForControl("StartButton");
  EXPECT_EQ(DTranslation::language(), TableLanguage::fr);
  EXPECT_EQ(FindObject("StartButton")->GetInChildren<Text>()->text,
            DB::COPY().home_start().Column(TableLanguage::fr));
}

TEST(MapMenus, CreditsCloseByTheirButtonOrATapAnywhere) {
  Game game({.start = FrontEnd::kMap});
  game.Tap("CreditsButton");
  game.Tap("CloseButton");
  game.Tap("CreditsButton");
  game.Wait(0.5f);
  EXPECT_TRUE(game.Shows("Programming"));
  game.TapAt({270, 480});
  game.Step();
  EXPECT_FALSE(game.Shows("Programming"));
  EXPECT_TRUE(game.HasControl("StartButton"));
}

// Needs the title on screen, and returns with the pause window open and the time scale at 0.
void PauseAFight(Game& game) {
  Unlock(game, 2);
  OpenMap(game);
  game.Tap("Level_1");
  game.Tap("ToBattleButton");
  game.WaitFor("scene", "_3_GameScene");
  game.Tap("PauseButton");
  game.WaitFor("time_scale", 0);
}

TEST(MapMenus, ThePauseWindowHoldsTheFightUntilItHasClosed) {
  Game game({.start = FrontEnd::kMap});
  PauseAFight(game);
  Slide(game, "SoundSlider", 0.5f);
  game.Tap("ContinueButton");
  // Time must still stand while the window is on its way out. It runs again only afterwards, which
  // the next line waits for.
  EXPECT_EQ(game.State()["time_scale"], 0);
  game.WaitFor("time_scale", 1);
  EXPECT_FALSE(WVKLevel::State().isPaused);
  EXPECT_NEAR(Inventory::SFXVolume(), 0.5, 0.01);
}

TEST(MapMenus, LeavingAPausedFightLeadsToTheMapAndNotBackIntoIt) {
  Game game({.start = FrontEnd::kMap});
  PauseAFight(game);
  game.Tap("QuitButton");
  game.WaitForControl("Level_1");
  EXPECT_EQ(game.State()["time_scale"], 1);

  game.Wait(2);
  std::vector<std::string> tunes;
  // Every sound played so far is looked through for loops that nothing has stopped. Had the
  // fight's music gone on under the map's, the list would hold two entries.
  for (const auto& sound : game.mixer.played) {
    if (sound.loop && !sound.stopped) tunes.push_back(sound.clip);
  }
  EXPECT_THAT(tunes, testing::ElementsAre("Audio/Music/map"));
}

TEST(MapMenus, OnlyADeveloperGetsANodeFile) {
  for (const bool developer : {false, true}) {
    Game game({.start = FrontEnd::kMap, .developer = developer});
    game.WaitForControl("StartButton");
    const auto file = ReadWholeFile(Launch().data_folder + "/Assets/Resources/node_positions.txt");
    // A missing file makes the left side false, which is what is expected of a player who is no
    // developer.
    EXPECT_EQ(file && file->starts_with("<CML Header>"), developer);
  }
}

TEST(MapMenus, TheClosingScreenLeadsBackToTheTitle) {
  Game game({.start = FrontEnd::kMap});
  LoadScene("_6_PostLast");
  game.WaitForControl("ContinueButton");
  EXPECT_TRUE(game.Shows("Thank you for playing!"));
  game.Tap("ContinueButton");
  game.WaitForControl("StartButton");
}

}  // namespace
}  // namespace lantern

// The story in the world-map front end, by touch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "journey.h"
#include "level/dialogue_state.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

bool Talking() { return DialogueState::State() == eTIRQState::Active; }

// Until somebody speaks, or it is the player's move.
bool SomebodySpeaks(Game& game) {
  // Waiting for either outcome lets a level without a conversation answer false instead of running
  // into the time limit. If neither comes, the expectation fails.
  EXPECT_TRUE(game.StepUntil([&] { return Talking() || journey::IsPlayersTurn(game); }));
  return Talking();
}

// Stages are unlocked before the restart, so the game comes up with them already open. Leaves the
// player on the map.
void OpenMap(Game& game, int stages) {
  Inventory::UnlockLevel(stages);
  game.Restart();
  game.Ads("reward");
  game.Tap("StartButton");
}

TEST(Conversations, TheFirstLevelOpensWithTheStoryAndTheGuideComesBackAfterAMove) {
  GameSetup new_player = journey::Save({{"CURRENT_LEVEL", 0}});
  new_player.start = FrontEnd::kMap;
  Game game(new_player);
  game.Tap("StartButton");
  ASSERT_TRUE(SomebodySpeaks(game));
  game.Wait(0.3f);
  EXPECT_TRUE(game.Shows("Rusty"));
  EXPECT_THAT(game.Sounds(), testing::Contains("Audio/Scene/dialogue_blip"));

  // The first tap only completes the line.
  game.Tap("ContinueButton");
  EXPECT_TRUE(game.Shows("Who put out the Copper Lantern?"));
  // With the line complete, the return key moves on to the next speaker just as a tap would.
  game.Key("return");
  EXPECT_TRUE(game.Shows("Shamus"));
  // The board must stay closed while somebody talks, or the player could move behind the dialogue.
  EXPECT_NE(game.State()["board"], "ACCEPT_INPUT");

  game.HearOut();
  // After the opening story it is the player's turn, with the tutorial showing; the guide speaks
  // again only after a chain has been played.
  ASSERT_FALSE(SomebodySpeaks(game));
  ASSERT_FALSE(game.State()["tutorial"].empty());
  journey::PlayChain(game);
  ASSERT_TRUE(SomebodySpeaks(game));
  game.Wait(2);
  EXPECT_TRUE(game.Shows("They hit back"));

  game.HearOut();
  journey::PlayUntil(game, [&] { return game.State()["screen"] == "LevelWin"; });
}

TEST(Conversations, AQuickReplayIsSparedTheConversation) {
  Game game({.start = FrontEnd::kMap});
  OpenMap(game, 2);
  // One visit to the first level and back to the map, telling whether there was a conversation. It
  // leaves through the pause menu, so the level is never won and stays the same for the next
  // visit.
  const auto speaks_on_visit = [&game] {
    game.Tap("Level_1");
    game.Tap("ToBattleButton");
    const bool speaks = SomebodySpeaks(game);
    game.Tap("PauseButton");
    game.Tap("QuitButton");
    game.WaitFor("scene", "_1_WorldMap");
    return speaks;
  };
  EXPECT_TRUE(speaks_on_visit());
  // After 500 the story is still fresh and is skipped; with 600 more on the clock it is told
  // again.
  game.clock.Advance(500);
  EXPECT_FALSE(speaks_on_visit());
  game.clock.Advance(600);
  EXPECT_TRUE(speaks_on_visit());
}

TEST(Conversations, TheSingleSceneGameHasNone) {
  Game game;
  // The wait ends because the player's turn comes, not because time runs out.
  EXPECT_FALSE(SomebodySpeaks(game));
}

TEST(Conversations, ATavernLeftInMidSentenceStartsAfresh) {
  Game game({.start = FrontEnd::kMap});
  OpenMap(game, 5);
  // The second visit must open with the same line as the first, not with the place where the first
  // broke off.
  for (int visit = 0; visit < 2; ++visit) {
    game.Tap("Tavern_0");
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Is the kitchen open?"));
    game.Tap("CloseButton");
    game.WaitForControl("Level_5");
    EXPECT_FALSE(Talking());
  }
}

TEST(Conversations, ATavernPaysItsPrizeOnceEvenIfThePlayerQuitsOnIt) {
  Game game({.start = FrontEnd::kMap});
  const auto enter = [&game] {
    OpenMap(game, 5);
    game.Tap("Tavern_0");
    game.WaitForControl("ContinueButton");
  };
  enter();
  // A drink, what's in it, down the hatch.
  for (int line = 0; !game.Shows("+ 2 Health"); ++line) {
    // Limits the taps, so that a prize line that never appears fails the test instead of looping
    // for ever.
    ASSERT_LT(line, 12);
    game.Tap(game.HasControl("Answer0") ? "Answer0" : "ContinueButton");
    game.Wait(2);
  }
  // Restarts the game with the prize line still on the screen. Health must be 2 straight away, so
  // quitting does not lose the prize, and still 2 once the talk has been heard again, so it is not
  // paid twice.
  enter();
  EXPECT_EQ(Inventory::LevelHP(), 2);
  game.HearOut();
  game.WaitForControl("Level_5");
  EXPECT_EQ(Inventory::LevelHP(), 2);

  // A drink, no thanks, the washing-up.
  const int coins = Inventory::Coins();
  game.Tap("Tavern_0");
  game.WaitForControl("ContinueButton");
  // The numbers pick the answers in turn: the first, then the second to refuse, then the first
  // again.
  game.HearOut({0, 1, 0});
  game.WaitForControl("Level_5");
  EXPECT_EQ(Inventory::Coins(), coins + 1000);
  EXPECT_TRUE(game.Shows(std::to_string(coins + 1000)));
}

}  // namespace
}  // namespace lantern

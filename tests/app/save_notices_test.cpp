/*
 * Reports the same save trouble twice before the notice is closed, then closes it with a single
 * tap and expects the play button to lead into the game.
 */
#include "app/save_notices.h"

#include <gtest/gtest.h>

#include "support/game.h"

namespace lantern {
namespace {

TEST(SaveNotices, ADiskThatKeepsFailingIsAnnouncedOnceAndPlayGoesOn) {
  Game game({.prefs = {{"CURRENT_LEVEL", 3}}});
  game.Ads("none");
  TellPlayer(SaveTrouble::kUnwritable);
  TellPlayer(SaveTrouble::kUnwritable);
  game.WaitForControl("CloseButton");
  EXPECT_TRUE(game.Shows("full or read-only"));

  game.Tap("CloseButton");
  game.Tap("PlayButton");
  game.WaitFor("screen", "Game");
}

}  // namespace
}  // namespace lantern

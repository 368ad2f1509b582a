/*
 * Checks the shared state of the level: the remaining moves, the record of the current level and
 * the combo tiles. Setters raise events and some getters change state, so the order of calls
 * matters.
 */
#include <gtest/gtest.h>

#include "core/events.h"
#include "data/db.h"
#include "level/level.h"
#include "progress/player_data_prefs.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(LevelState, ListenersSeeTheMovesBeforeTheyAreHeldAtZero) {
  TestWorld world;
  auto& events = Object::Create("Events").Add<WVKEvents>();
  int seen = 0;
  events.onRemainingMovesChange.Add(&events, [&] { seen = WVKLevel::RemainingMoves(); });
  WVKLevel::SetRemainingMoves(-3);
  // The event is raised between storing the value and raising it to 0, so a listener can see how
  // far below zero the moves went.
  EXPECT_EQ(seen, -3);
  EXPECT_EQ(WVKLevel::RemainingMoves(), 0);
}

TEST(LevelState, TheRecordFollowsTheStoredLevelAndReadingItEndsARevival) {
  TestWorld world;
  EXPECT_EQ(WVKLevel::LevelStatus(), LevelStatusTypes::IN_PROGRESS);
  PlayerDataPrefs::CURRENT_LEVEL.Set(2);
  WVKLevel::SetSelectedMap(4);
  // The stored level 2 wins over the 4 that was just selected.
  EXPECT_EQ(WVKLevel::selected_map(), 2);
  EXPECT_EQ(WVKLevel::CurrentLevelInfo().ID, 2);

  WVKLevel::State().revival = true;
  // Called for its side effect: reading the record clears the revival flag.
  WVKLevel::CurrentLevelInfo();
  EXPECT_FALSE(WVKLevel::State().revival);
}

TEST(LevelState, LongerCombosGiveHigherMultipliersUpToFive) {
  TestWorld world;
  // Sets up the combo tiles that getComboTile looks up.
  WVKLevel::initLevelSettings();
  for (const auto& [combo, id] : {std::pair{3, "x3"}, {4, "x4"}, {5, "x5"}, {9, "x5"}}) {
    EXPECT_EQ(WVKLevel::getComboTile(combo).ID, id);
  }
}

}  // namespace
}  // namespace lantern

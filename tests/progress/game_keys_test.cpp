/*
 * Checks the arithmetic, comparison and removal of CMLGameKeys, whose fields are set as text or
 * numbers and read back as either. Most checks use a bare set of keys, with no game around it. The
 * last test changes the Inventory instead and reads the developer's view one frame later.
 */
#include "progress/game_keys.h"

#include <gmock/gmock.h>

#include "core/developer/game_keys_view.h"
#include "engine/object.h"
#include "engine/text.h"
#include "progress/inventory.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(GameKeys, WholeNumbersStayExactAndOthersGoThroughAFloat) {
  // A float cannot hold 16777217, so rows with that sum fail if whole numbers pass through one.
  // Text that is no number counts as 0. Reading as an int cuts towards zero, -2.9 to -2, and stops
  // at 2147483647.
  const struct {
    const char* stored;
    double added;
    const char* sum;
    int as_int;
  } cases[] = {
      {"2", 0.5, "2.5", 2},
      {"-2.9", 0, "-2.9", -2},
      {"1.0", 2, "3", 3},
      {"junk", -3, "-3", -3},
      {"16777216", 1, "16777217", 16777217},
      {"", 16777217, "16777217", 16777217},
      {"2147483647", 1, "2147483648", 2147483647},
      {"1E+30", 1, "1E+30", 2147483647},
  };
  for (const auto& [stored, added, sum, as_int] : cases) {
    CMLGameKeys keys;
    keys.Set("gold", stored, "value");
    keys.Add("gold", added, "value");
    EXPECT_EQ(keys.Value("gold", "value"), sum);
    EXPECT_EQ(keys.Valuei("gold", "value"), as_int);
  }
}

TEST(GameKeys, AMissingKeyHasNothingNotEvenZero) {
  CMLGameKeys keys;
  // A missing key fails even the demand for 0, so it differs from a key that holds 0.
  EXPECT_FALSE(keys.DoesHave("ale", 0, "value"));
  EXPECT_TRUE(keys.DoesNotHave("ale", 0, "value"));
  EXPECT_FALSE(keys.Add("", 1, "value"));

  keys.Subtract("ale", 3, "value");
  // Subtracting from a missing key creates it at 0 - 3 = -3.
  EXPECT_TRUE(keys.HasExactly("ale", -3, "value"));
  keys.Set("ale", "1.0", "value");
  EXPECT_TRUE(keys.HasExactly("ale", 1, "value"));
  keys.Seti("ale", 16777216, "value");
  EXPECT_TRUE(keys.DoesHave("ale", 16777216, "value"));
  // As floats 16777216 and 16777217 are equal, so this holds only if whole numbers are compared
  // exactly.
  EXPECT_TRUE(keys.DoesNotHave("ale", 16777217, "value"));
}

TEST(GameKeys, RetainedKeysOutliveRemoval) {
  CMLGameKeys keys;
  keys.ParseFile("<A>retain=true;value=5;name=C\n<B>\n<C>retain=True;value=7");
  EXPECT_EQ(keys.Value("", "value"), "7") << "the cursor names the key";
  EXPECT_FALSE(keys.RemoveCurrentNode());
  keys.Clear(/*keepRetain=*/true);
  EXPECT_EQ(keys.Count(), 1);
  EXPECT_EQ(keys.Value("A", "value"), "0");
  // Without keepRetain the retained key goes too, and the cursor is left null.
  keys.Clear(/*keepRetain=*/false);
  EXPECT_EQ(keys.Count(), 0);
  EXPECT_EQ(keys.Node, nullptr);
}

TEST(GameKeys, TheDevelopersViewFollowsTheSaveDocument) {
  TestWorld game;
  Object& view = Object::Create("Keys").Add<GameKeysView>().object();
  game.Step();
  Inventory::Add("ale", 2, "value");
  game.Step();
  // The new node stands last, after the default ones. Achievements has no value, so its line ends
  // after "has ".
  EXPECT_THAT(view.Get<Text>()->text, testing::EndsWith("\nAchievements has \nale has 2\n"));
}

}  // namespace
}  // namespace lantern

/*
 * Tests the small clause language that dialogue rows use to quote keys, to require values and to
 * change them. Text goes through FillPlaceholders, requirements through FailedRequirement, and key
 * changes and commands through ApplyKeyClause, all against one set of keys that the fixture fills.
 * Clauses are separated by commas and handled from left to right, which the tests on order and on
 * errors rely on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/dialogue_clauses.h"
#include "progress/game_keys.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class Clauses : public testing::Test {
 protected:
  // Debt holds -1 and FREEZE has a Duration but no "value", so that the tests can tell both from a
  // key that is missing.
  Clauses() {
    keys.Seti("Four", 4, "value");
    keys.Seti("Debt", -1, "value");
    keys.Seti("FREEZE", 3, "Duration");
  }

  // The 7 is the entry number that error messages begin with, as in "7:GET Four x".
  void Apply(std::string_view clause) {
    ApplyKeyClause(7, clause, keys, [this](const std::vector<std::string>& words) {
      sent.push_back(words[0] + "@" + keys.Value("Four", "value"));
    });
  }

  CMLGameKeys keys;
  // Each command, with what the key "Four" held when it came.
  std::vector<std::string> sent;
};

// A bare name reads the field "value", a second part names another field, and a third is ignored.
// A missing key and one at -1 both show as the name in brackets, while a key without the field
// gives nothing. Quoted values are filled in turn, so Alias leads to 4.
TEST_F(Clauses, PlaceholdersQuoteKeys) {
  keys.Set("Alias", "{:Four}", "value");
  const std::pair<const char*, const char*> cases[] = {
      {"{:Four} and {:FREEZE:Duration:ignored}!", "4 and 3!"},
      {"{:Missing:Duration} {:Debt}", "[Missing] [Debt]"},
      {"<{:FREEZE}>", "<>"},
      {"} unclosed {:Four", "} unclosed 4"},
      {"{:Alias}", "4"},
      {"{0} is not ours", "{0} is not ours"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(FillPlaceholders(text, keys), filled);
}

TEST_F(Clauses, AKeyThatQuotesItselfIsGivenUpOn) {
  // Each filling doubles the text, so without a limit this would never end. The hundred plain
  // placeholders below must still all be filled, so the limit may not cut those short.
  keys.Set("Echo", "{:Echo}{:Echo}", "value");
  EXPECT_LT(FillPlaceholders("{:Echo}", keys).size(), 1000u);

  std::string many;
  for (int i = 0; i < 100; ++i) many += "{:Four}";
  EXPECT_EQ(FillPlaceholders(many, keys), std::string(100, '4'));
}

// The result is the last number of the first clause that fails. "SHORT Four 5 8" passes as 4 is
// below 5, "SHORT Four 4 9" fails and gives 9, and "broken" is not reached, or it would throw. A
// missing key fails "have" and "exactly" even for 0, but satisfies "SHORT".
TEST_F(Clauses, TheFirstRequirementThatFailsDecides) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {" ", {}},
      {"HAVE Four 4 9", {}},
      {"have Four 5 9", 9},
      {"have Missing 0 9", 9},
      {"SHORT Missing 1 9", {}},
      {"SHORT Four 5 8, SHORT Four 4 9, broken", 9},
      {"exactly Four {:Four} 9", {}},
      {"exactly Missing 0 9", 9},
      {"lacks Four x y", {}},
  };
  for (const auto& [clause, line] : cases) {
    EXPECT_EQ(FailedRequirement(7, clause, keys), line) << clause;
  }
}

TEST_F(Clauses, FormatErrorsNameTheLineAndTheEntry) {
  for (const std::string bad : {" have Four 4", "have  Four 4 9", "have Four x 9", "have Four 5 x",
                                "have Four 99999999999 9"}) {
    // "have Four 1 9" passes, so the check goes on to the bad clause. The message quotes that
    // clause as written, with its leading space.
    EXPECT_THAT([&] { FailedRequirement(7, "have Four 1 9," + bad, keys); },
                ThrowsMessage<InvalidReqDefinitionException>(StrEq("7:" + bad)));
  }
  for (const std::string bad : {"GET Four x", "SET Four 1e300", "LOOSE Four nan"}) {
    EXPECT_THAT([&] { Apply(bad); },
                ThrowsMessage<InvalidKeyDefinitionException>(StrEq("7:" + bad)));
  }
  EXPECT_EQ(keys.Value("Four", "value"), "4");
}

TEST_F(Clauses, KeysChangeAndCommandsGoOutInOrder) {
  // Four goes from 4 to 5.5 and then to 2, and each command notes the value at its turn. "get
  // Four" lacks an amount and is sent on as a command, and the trailing comma sends an empty one.
  // LOOSE on the absent New starts from zero and gives -2.
  Apply("Bubble\n, GET Four 1.5, Point a:b c:d, set Four 2, LOOSE New 2, get Four,");
  EXPECT_THAT(sent, ElementsAre("Bubble@4", "Point@5.5", "get@2", "@2"));
  EXPECT_EQ(keys.Value("New", "value"), "-2");
}

TEST_F(Clauses, ArgumentsAreFieldsOrLooseLines) {
  // The first word is stored under "id", and other words split at their first colon, so "at" keeps
  // "0_-1:x". Words with no colon, or with nothing before it, become loose lines, and empty words
  // vanish.
  const QZT::cmlData arguments = CommandArguments({"Show", "at:0_-1:x", "", "6_0|6_1", ":odd"});
  EXPECT_THAT(arguments.Keys(), ElementsAre("id", "at"));
  EXPECT_EQ(arguments["at"], "0_-1:x");
  EXPECT_THAT(arguments.data, ElementsAre("6_0|6_1", ":odd"));
}

}  // namespace
}  // namespace lantern

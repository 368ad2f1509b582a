/*
 * Checks the interface and dialogue tables as compiled into the program. Some tests pin row
 * counts, positions and a few sample rows, so an added, dropped or moved row shows up here and its
 * numbers must be updated along with the table. Others go over all rows for missing words or for
 * links that lead nowhere. The last feeds short faulty scripts to the parser and expects a
 * FatalError that names the line and the fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/strings.h"
#include "engine/log.h"
#include "text/dialogue_lines.h"
#include "text/interface_texts.h"

namespace lantern::DBTypes {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const std::string& English(const DTranslation& row) { return row.Column(TableLanguage::en); }

TEST(InterfaceTexts, EveryRowHasItsWords) {
  SheetCOPY texts;
  ASSERT_EQ(texts.Length(), 199);
  for (const COPY& row : texts) EXPECT_NE(English(row), "") << row.did;
  EXPECT_EQ(English(texts.level_up_attack()), " + {0} Attack");
  EXPECT_EQ(English(texts.level_complete_bestscore()), "Best Score {0} ");
  EXPECT_EQ(texts.options_button_login_achieve().did, "options_button_login_achieve");
}

// Rows 52 and 128 share one id. Lookup by id stops at the first, so row 128 is reached through its
// own accessor, whose name ends in 01 though its did does not.
TEST(InterfaceTexts, ARepeatedIdFindsItsFirstRow) {
  SheetCOPY texts;
  EXPECT_EQ(texts["level_start_collectgems"], &texts[52]);
  EXPECT_EQ(texts.level_start_collectgems01().did, "level_start_collectgems");
  EXPECT_EQ(&texts.level_start_collectgems01(), &texts[128]);
}

TEST(DialogueLines, RowsKeepTheirOrderAndColumns) {
  SheetDIALOGUE lines;
  ASSERT_EQ(lines.Length(), 686);
  EXPECT_EQ(lines[0].id, 1000050);
  EXPECT_EQ(lines[0].Who, "SHAMUS");
  EXPECT_EQ(lines[556].id, 200208);
  EXPECT_EQ(lines[557].id, 200208);
  EXPECT_THAT(lines[558].Next, ElementsAre());

  const DIALOGUE& no_gems = lines[51];
  EXPECT_EQ(no_gems.id, 1000500);
  EXPECT_THAT(no_gems.Next, ElementsAre(-1));
  EXPECT_EQ(no_gems.Require, "SHORT SmsGems 2 1000503, SHORT SmsGems 1 1000502");
  EXPECT_EQ(no_gems.Keys, "GET SmsGems 1");
  EXPECT_THAT(no_gems.BubblePosition, ElementsAre(150, -280));
  EXPECT_EQ(no_gems.ArrowAnchor, DIALOGUE::eArrowAnchor::left);
  EXPECT_EQ(no_gems.ArrowOffset, -30);
}

TEST(DialogueLines, EveryLinkLeadsToARowAndEveryBubbleHasWords) {
  SheetDIALOGUE lines;
  // -1 is a legal Next without a row of its own, so it is put among the targets beforehand.
  std::set<int> targets = {-1};
  for (const DIALOGUE& line : lines) targets.insert(line.id);

  for (const DIALOGUE& line : lines) {
    SCOPED_TRACE(line.id);
    for (int next : line.Next) EXPECT_TRUE(targets.contains(next)) << next;
    if (line.Keys.find("Bubble") != std::string::npos) {
      EXPECT_NE(English(line), "");
    }
    if (line.Require.empty()) continue;
    for (const std::string& requirement : Split(line.Require, ',')) {
      // The target is the last word of a requirement: "SHORT SmsGems 2 1000503" yields 1000503.
      EXPECT_TRUE(targets.contains(std::stoi(Split(requirement, ' ').back()))) << requirement;
    }
  }
}

TEST(DialogueLines, AFaultyScriptNamesTheLineAndTheFault) {
  const std::pair<std::string, std::string> kCases[] = {
      {"7\tHERO\t-1", "line 2: 3 columns"},
      {"7\tHERO\t8,x\t\t\t0,0\t0,0\tright\t0", "line 2: \"x\" is not a number"},
      {"7\tHERO\t-1\t\t\t0\t0,0\tright\t0", "line 2: \"0\" is not x,y"},
      {"7\tHERO\t-1\t\t\t0,0\t0,0\tup\t0", "line 2: \"up\" is not an arrow anchor"},
  };
  for (const auto& [row, message] : kCases) {
    const std::string script = "header\n" + row;
    EXPECT_THAT([&] { ParseDialogueScript(script); },
                ThrowsMessage<FatalError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace lantern::DBTypes

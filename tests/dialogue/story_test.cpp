// The whole script, as a player would come to hear and see it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/sight.h"
#include "data/db.h"
#include "data/level_data.h"
#include "engine/sprite.h"
#include "frontend/tavern_screen.h"
#include "level/conversation.h"
#include "progress/inventory.h"
#include "scenes/dialogue/speech_bubble.h"
#include "scenes/kit/layout.h"
#include "support/test_world.h"
#include "text/dialogue_lines.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Collects every id where a conversation can begin: level openings where a level has one, one
// opening per tavern, and each row from kFirstRemark upwards.
std::vector<int> Openings() {
  std::vector<int> openings;
  for (int level = 0; level < DBTypes::kLevelRecordCount; ++level) {
    if (const auto line = Story::LevelOpening(level)) openings.push_back(*line);
  }
  for (int tavern = 0; tavern < std::ssize(kTavernLevels); ++tavern) {
    openings.push_back(Story::TavernOpening(tavern));
  }
  for (const auto& line : DB::DIALOGUE()) {
    if (line.id >= Story::kFirstRemark) openings.push_back(line.id);
  }
  return openings;
}

// Plays conversations without a screen and records in three sets which lines were heard, which
// were scheduled for later and which gave an award. Walk() adds to these sets through the
// callbacks, and they last for the whole test unless cleared.
class WholeStory : public testing::Test {
 protected:
  WholeStory() {
    conversation.onLine.Add(&conversation, [this](const DBTypes::DIALOGUE& line) {
      heard.insert(line.id);
      // Rejects a bracket, a brace or a double space. Brackets are what an unknown key leaves
      // behind, and a brace is a placeholder that nobody filled.
      EXPECT_THAT(line.Text(), testing::Not(testing::ContainsRegex(R"([[{]|  )"))) << line.id;
    });
    conversation.onScheduled.Add(&conversation, [this](int, int line) { later.insert(line); });
    // The callback isn't told the line, so it is taken from the conversation while the award is
    // being made.
    conversation.onAward.Add(&conversation, [this](const std::string&, int) {
      awarding_lines.insert(conversation.CurrentLine()->id);
    });
  }

  // Plays the conversation once for every way through it that begins with these options.
  void Walk(int opening, const std::function<void()>& before_each, std::vector<int> options = {}) {
    constexpr int kMostLines = 60;
    // Runs again for each replay, because a branch is reached by playing from the opening and not
    // by stepping back.
    before_each();
    conversation.Play(opening);
    auto option = options.begin();
    for (int lines = 0; conversation.playing(); ++lines) {
      ASSERT_LT(lines, kMostLines) << opening << " goes on and on";
      conversation.ForceProgression();
      const auto answers = Story::AnswersTo(*conversation.CurrentLine());
      if (answers.empty()) {
        conversation.Continue();
      } else if (option != options.end()) {
        conversation.Choose(*option++);
      } else {
        // The given options are used up here, so this run stops and a new one starts for each
        // answer with that answer added. Two answers at the first choice lead to two runs with one
        // option each. The loop then ends, as nothing is playing any more.
        conversation.BreakOff();
        for (const Story::Answer& answer : answers) {
          std::vector<int> further = options;
          further.push_back(answer.option);
          Walk(opening, before_each, further);
        }
      }
    }
    EXPECT_EQ(TIRQ::State(), eTIRQState::Inactive) << opening;
  }

  TestWorld world;
  Conversation& conversation = Object::Create("Dialogue").Add<Conversation>();
  std::set<int> heard;
  std::set<int> later;
  std::set<int> awarding_lines;
};

TEST_F(WholeStory, EveryBranchEndsAndEveryLineIsHeardOnAFirstOrALaterVisit) {
  // The spellbook's lines quote powerups that the player owns.
  for (const char* powerup : {"FREEZE", "BERSERKER", "LIGHTSHIELD"}) {
    Inventory::UpdatePowerupLevel(powerup, 1);
    Inventory::UpdatePowerup(powerup);
  }
  // Taken before any conversation has changed a key. First visits load it before every run, while
  // later visits leave the keys as the last run left them.
  const std::string new_save = TIRQ::GameKeys().ToString();
  const auto first_visit = [&new_save] { TIRQ::GameKeys().ParseFile(new_save); };
  const auto later_visit = [] {};

  for (const int opening : Openings()) Walk(opening, first_visit);
  // Repeated rounds let the story move on from what earlier rounds did. Clearing the awards each
  // time means that the final check sees those of the last round and of the scheduled lines after
  // it.
  for (int round = 0; round < 3; ++round) {
    awarding_lines.clear();
    for (const int opening : Openings()) {
      if (opening < Story::kFirstRemark) Walk(opening, later_visit);
    }
  }
  // Walking may schedule further lines. Inserting into a std::set leaves its iterators valid, and
  // a new line with a higher id is still reached by this loop.
  for (const int line : later) Walk(line, later_visit);

  std::vector<int> unheard;
  for (const auto& line : DB::DIALOGUE()) {
    // Rows without text are left out, as there is nothing to hear in them.
    if (!line.Text().empty() && !heard.contains(line.id)) unheard.push_back(line.id);
  }
  EXPECT_THAT(unheard, IsEmpty());
  // Only the ten coins of consolation can be had again and again.
  EXPECT_THAT(awarding_lines, ElementsAre(200624));
}

TEST_F(WholeStory, LeavingBetweenAChoreAndItsPayLosesNothing) {
  conversation.Play(100011);
  // Broken off without a Continue(), so the 1000 coins must be secured before any later line
  // plays. The inventory is loaded afresh before they are counted.
  conversation.BreakOff();
  Inventory::LoadInventory(true);
  EXPECT_EQ(Inventory::Coins(), 1000);
}

// The ids fit groups that begin at (level + 1) * 100. Level 20 gives 2100, where the first row is
// 2101, and level 4 has no row in its group.
TEST_F(WholeStory, ALevelOpensWithTheFirstRowOfItsGroup) {
  EXPECT_EQ(Story::LevelOpening(0), 100);
  EXPECT_EQ(Story::LevelOpening(4), std::nullopt);
  EXPECT_EQ(Story::LevelOpening(20), 2101);
  EXPECT_EQ(Story::LevelOpening(98), 9900);
}

// A short line is kept whole even with two sentences, a longer one is cut after its first
// sentence, and an endless sentence is cut between words and gets an ellipsis. The dot inside
// 5.000 ends no sentence, but the Japanese full stop does, with no space after it.
TEST_F(WholeStory, AnAnswerIsTheStartOfItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"No, thanks. Any work going?", "No, thanks. Any work going?"},
      {"Half, please. That's 5.000 coins, and I shall count them.", "Half, please."},
      {"One sentence that runs on and on and on, and then on, and never stops",
       "One sentence that runs on and on and on, and then…"},
      {"半分ください。五千枚ですね、ちゃんと数えますよ。", "半分ください。"},
  };
  for (const auto& [line, start] : cases) EXPECT_EQ(Story::StartOfLine(line), start);

  EXPECT_THAT(Story::AnswersTo(*Story::Line(100152)), IsEmpty());
  EXPECT_EQ(Story::AnswersTo(*Story::Line(100107)).size(), 2u);
  EXPECT_EQ(Story::AnswersTo(*Story::Line(200405)).at(1).label, "Leave");
}

// A new speaker needs either a sprite whose name equals Who, letter for letter, or a place in this
// set.
TEST_F(WholeStory, EveryHecklerHasAPortrait) {
  const std::set<std::string> others = {"", "HERO", "KNIGHT", "SHAMUS", "BARK"};
  for (const auto& line : DB::DIALOGUE()) {
    if (others.contains(line.Who)) continue;
    EXPECT_TRUE(Sprite::Find("characters/hecklers/" + line.Who)) << line.Who;
  }
}

class EveryLanguage : public testing::TestWithParam<int> {};

TEST_P(EveryLanguage, LinesNamesAndAnswersFitTheBubble) {
  TestWorld world;
  Inventory::Language.Set(GetParam());
  DTranslation::SetLanguage();

  SpeechBubble& bubble = SpeechBubble::Build(NewCanvas("Canvas"));
  // Gives every speaker a default seat, so the bubble can be shown without a scene around it.
  bubble.seat_of = [](const std::string&) { return Seat{}; };
  for (const auto& line : DB::DIALOGUE()) {
    // Goes by the English column, so a row that lacks a translation is still shown and then fails
    // the count below.
    if (line.Column(TableLanguage::en).empty()) continue;
    bubble.Show(line);
    // Called by hand, since no frame runs and no input arrives in this loop.
    bubble.conversation->onHurry();

    std::set<std::string> different;
    const std::vector<SeenText> texts = VisibleTexts();
    for (const SeenText& seen : texts) {
      EXPECT_FALSE(seen.overflows) << line.id << ": " << seen.text;
      different.insert(seen.text);
    }
    // The words, the speaker's name, and answers that can be told apart.
    EXPECT_EQ(different.size(), 1 + !line.Who.empty() + Story::AnswersTo(line).size()) << line.id;
  }
}

// Range() leaves out its upper end, so Arabic itself is not tested.
INSTANTIATE_TEST_SUITE_P(Story, EveryLanguage,
                         testing::Range(0, static_cast<int>(TableLanguage::ar)),
                         [](const testing::TestParamInfo<int>& each) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and each must be unique.
                           return std::string(LanguageCode(static_cast<TableLanguage>(each.param)));
                         });

}  // namespace
}  // namespace lantern

/*
 * Drives the dialogue engine through whole conversations and compares the order of what it
 * reports. The fixture turns five engine events into short strings in one list, and a test takes
 * that list between steps. Some tests first edit rows through Find() to set up options, faulty
 * clauses or circular requirements. Whether a conversation is running is read from TIRQ::State(),
 * which belongs to the class and not to one engine, so it must be reset on every way out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "engine/input.h"
#include "level/dialogue_engine.h"
#include "progress/game_keys.h"
#include "support/test_world.h"
#include "text/dialogue_lines.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// Sits on a child of the engine's object, so hearing anything shows that commands reach children.
// An entry is the command's name followed by its "turn" field, and a plain "Bubble" had that field
// empty.
class Listener final : public Component {
 public:
  void OnMessage(const Message& command) override {
    heard.push_back(command.name + command.As(QZT::cmlData(0))["turn"]);
  }

  std::vector<std::string> heard;
};

class DialogueEngine : public testing::Test {
 protected:
  DialogueEngine() {
    Note(engine.OnDialogueStartFailed, "failed:");
    Note(engine.OnDialogueStarted, "started");
    Note(engine.OnSpeakStart, "speak");
    Note(engine.OnSpeakEnd, "line:");
    Note(engine.OnDialogueEnded, "ended");
  }

  void Note(TIRQ::TIRQEventHandler& event, std::string name) {
    event.Add(&engine, [this, name](Component*, const TIRQEvent& e) {
      // The second item of the event data holds the details. Joining both fields lets one handler
      // serve all events: a line gives "line:601", a failed start gives "failed:" and its message.
      const QZT::cmlData& details = *(*e.Data)[1];
      events.push_back(name + details["turn_id"] + details["message"]);
    });
  }

  // Empties the list as it returns it, so the next check sees only newer events.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  static bool Active() { return TIRQ::State() == eTIRQState::Active; }

  void Press(const char* key) {
    Input::QueueKey(key);
    // 0.6 seconds is longer than the pause the engine asks for between steps: it refuses one after
    // 0.3 seconds and takes one after 0.55.
    world.Wait(0.6f);
  }

  // Declared before the engine, because members are built in this order and the world has to stand
  // when the object is created.
  TestWorld world;
  TIRQ& engine = Object::Create("Dialogue").Add<TIRQ>();
  std::vector<std::string> events;
};

TEST_F(DialogueEngine, ReportsEachStepAndHoldsBackHastyOnesButTheLast) {
  const auto& listener = engine.object().AddChild("Receiver").Add<Listener>();
  engine.StartDialogue(601);
  EXPECT_THAT(TakeEvents(), ElementsAre("speak", "line:601", "started"));
  EXPECT_TRUE(Active());

  world.Wait(0.3f);
  EXPECT_EQ(engine.Speak(TIRQ::kAdvance), TIRQ::kTooSoon);
  world.Wait(0.25f);
  EXPECT_EQ(engine.Speak(TIRQ::kAdvance), TIRQ::kShown);
  EXPECT_EQ(engine.WhoIsSpeaking(), "GOBLINKING");
  // No wait comes before this step, yet it isn't refused, because it ends the conversation.
  EXPECT_EQ(engine.Speak(TIRQ::kAdvance), TIRQ::kEnded);
  // The first "speak" comes from the refused step: the event is raised before the pause is
  // checked.
  EXPECT_THAT(TakeEvents(), ElementsAre("speak", "speak", "line:602", "speak", "ended"));
  EXPECT_THAT(listener.heard, ElementsAre("Bubble", "Bubble", "TriggerShamus603"));
  EXPECT_FALSE(Active());
}

TEST_F(DialogueEngine, FillsInWhatRowsLeaveOut) {
  // The run of line breaks is expected to shrink to one. The unknown id 424242 below then shows
  // this row's text.
  engine.Find(1000050)->SetText("a\n\n\n\nb {:Count}");
  TIRQ::GameKeys().Seti("Count", 1, "value");
  engine.StartDialogue(424242);
  EXPECT_EQ(engine.FormattedText, "a\nb 1");
  EXPECT_EQ(engine.Find(305)->Who, "SHAMUS");
  EXPECT_THAT(engine.Find(200209)->Next, ElementsAre(200210));

  engine.EndDialogue();
  TIRQ::GameKeys().Seti("Count", 2, "value");
  engine.StartDialogue(1000050);
  // Count is 2 by now, but the text still says 1: the placeholder was filled at the first showing
  // and is not filled again.
  EXPECT_EQ(engine.FormattedText, "a\nb 1");
}

TEST_F(DialogueEngine, TheKeysSelectAndPageThroughOptions) {
  engine.Find(100)->Next = {200, 300, 400, 600, 700};
  engine.StartDialogue(100);
  for (const char* key : {"up", "down", "down", "down", "down", "down", "up"}) Press(key);
  TakeEvents();
  Press("return");
  Press("return");
  EXPECT_THAT(TakeEvents(), ElementsAre("speak", "line:100", "speak", "line:600"));
  EXPECT_EQ(engine.Selection(), 0);
}

// Three variants take turns, so the fourth visit is back at 1000500. The id has to be read before
// EndDialogue().
TEST_F(DialogueEngine, CountersCycleThroughTheirVariants) {
  std::vector<int> shown;
  for (int visit = 0; visit < 4; ++visit) {
    engine.StartDialogue(1000500);
    shown.push_back(engine.CurrentLine()->id);
    engine.EndDialogue();
  }
  EXPECT_THAT(shown, ElementsAre(1000500, 1000502, 1000503, 1000500));
}

TEST_F(DialogueEngine, ALineWithAFaultyClauseIsNotShownButTheConversationGoesOn) {
  engine.Find(300)->Require = "have Key many 200";
  engine.Find(301)->Keys = "GET Key lots";
  engine.StartDialogue(300);
  EXPECT_EQ(engine.Speak(TIRQ::kAdvance, false), TIRQ::kDiverted);
  EXPECT_EQ(engine.Speak(TIRQ::kAdvance, false), TIRQ::kShown);
  EXPECT_THAT(TakeEvents(), ElementsAre("speak", "started", "line:302"));
}

// Key is never set, so each requirement sends the engine on. The first round has 301 pointing at
// itself, the second has 300 and 301 pointing at each other. "ended" precedes "started" because
// the end comes while the start is still under way.
TEST_F(DialogueEngine, ARingOfRequirementsEndsTheConversation) {
  engine.Find(300)->Require = "have Key 1 301";
  for (const char* back : {"have Key 1 301", "have Key 1 300"}) {
    engine.Find(301)->Require = back;
    engine.StartDialogue(300);
    EXPECT_THAT(TakeEvents(), ElementsAre("speak", "ended", "started"));
    EXPECT_FALSE(Active());
  }
}

TEST_F(DialogueEngine, AFailedStartLeavesTheBoardUnlocked) {
  engine.StartDialogue(TIRQ::kEnd);
  EXPECT_THAT(TakeEvents(), ElementsAre("speak", "ended", "failed:Unable to start dialogue"));

  // A listener who slips in a line of his own gets the start refused as too hasty.
  engine.StartDialogue(100);
  // Passing false keeps OnSpeakStart from being raised again, or this handler would call itself
  // without end.
  engine.OnSpeakStart.Add(&engine, [this](auto...) { engine.Speak(200, false); });
  engine.StartDialogue(300);
  EXPECT_EQ(events.back(), "failed:Unable to start dialogue");
  EXPECT_FALSE(Active());
}

TEST_F(DialogueEngine, SoDoesLeavingTheSceneInMidSentence) {
  engine.StartDialogue(100);
  engine.object().Destroy();
  world.Step();
  EXPECT_FALSE(Active());
}

}  // namespace
}  // namespace lantern

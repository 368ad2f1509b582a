#include "level/conversation.h"

#include <utility>

#include "engine/input.h"
#include "engine/time.h"
#include "level/story.h"
#include "progress/inventory.h"
#include "text/dialogue_lines.h"

namespace lantern {

Conversation::Conversation() {
  // Typing already keeps a line from being missed. This only catches a bouncing finger.
  time_between_clicks = 0.15f;
  OnSpeakStart.Add(this, [this](auto...) { has_words_ = wants_bubble_ = wants_end_ = false; });
  OnSpeakEnd.Add(this, [this](auto...) { has_words_ = !FormattedText.empty(); });
}

void Conversation::Play(int first_line) {
  playing_ = true;
  Begin(first_line);
  Settle();
}

void Conversation::Begin(int first_line) {
  line_on_show_ = kEnd;
  if (Story::Line(first_line)) StartDialogue(first_line);
}

void Conversation::Continue() {
  if (!playing_) return;
  if (typing) return onHurry();
  Speak(kAdvance);
  Settle();
}

void Conversation::Choose(int option) {
  OptionSelect(option);
  Continue();
}

void Conversation::BreakOff() {
  if (!std::exchange(playing_, false)) return;
  // A prize may come a line after the key that closes the way to it, so whatever was bound to be
  // said still takes effect.
  for (int left = LineCount(); left > 0 && !HasEnded(); --left) {
    if (!Story::AnswersTo(*CurrentLine()).empty()) break;
    StepOn();
  }
  if (!HasEnded()) EndDialogue();
  guides_turn_.reset();
  typing = false;
  Inventory::SaveInventory();
}

void Conversation::HandleInput() {
  if (!playing_ || Time::Scale() == 0) return;
  if (typing) {
    if (Input::KeyPressed("return")) onHurry();
    return;
  }
  TIRQ::HandleInput();
  Settle();
}

// Goes on to the next line for the bubble, or to the very end.
void Conversation::Settle() {
  for (int left = LineCount(); left > 0; --left) {
    if (HasEnded()) {
      if (!guides_turn_) break;
      Begin(*std::exchange(guides_turn_, std::nullopt));
    } else if (currentlySpeakingLine == line_on_show_) {
      return;
    } else if (wants_end_) {
      EndDialogue();
    } else if (has_words_ && (wants_bubble_ || currentlySpeakingLine >= Story::kFirstRemark)) {
      line_on_show_ = currentlySpeakingLine;
      if (std::exchange(unsaved_award_, false)) Inventory::SaveInventory();
      return onLine(*CurrentLine());
    } else {
      StepOn();
    }
  }
  if (!HasEnded()) EndDialogue();
  playing_ = false;
  Inventory::SaveInventory();
  onOver();
}

void Conversation::StepOn() {
  ForceProgression();
  Speak(kAdvance);
}

void Conversation::OnMessage(const Message& command) {
  const auto arguments = command.As(QZT::cmlData(0));
  if (command.name == "Bubble") wants_bubble_ = true;
  if (command.name == "EndConversation") wants_end_ = true;
  if (command.name == "TriggerShamus") guides_turn_ = arguments.Int("turn");
  if (command.name == "ScheduleShamus") onScheduled(arguments.Int("count"), arguments.Int("turn"));
  if (command.name == "Award") Award(arguments["reward"], arguments.Int("qty"));
}

void Conversation::Award(const std::string& reward, int amount) {
  if (reward == "Coins") {
    Inventory::GetVirtualCurrency(amount);
  } else if (reward == "hp") {
    Inventory::LevelHP.Add(amount);
  } else if (reward == "att") {
    Inventory::LevelAtt.Add(amount);
  } else if (reward == "def") {
    Inventory::LevelDef.Add(amount);
  } else {
    return;  // A keepsake, which stays with its giver.
  }
  unsaved_award_ = true;
  if (playing_) onAward(reward, amount);
}

}  // namespace lantern

// Shows a Conversation: a bubble that points at the speaker and types the line out, the answers
// where there is a choice, and a touch area that moves it all on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "level/story.h"

namespace lantern {

class Button;
class Conversation;
class Image;
class Text;

// Where a speaker's lines appear.
struct Seat {
  // Where the tail meets the bubble, from the middle of the screen.
  Vec2 tail;
  // The speaker is above the bubble.
  bool above = false;
  Color name_color;
  // Nods along while the line is typed.
  Handle<Object> figure;
};

// The name in assets/Text/Speakers, in the player's language.
std::string SpeakerName(const std::string& actor_id);

class SpeechBubble final : public Component {
 public:
  // Fills `parent` with a bubble, and the conversation that it shows.
  static SpeechBubble& Build(Object& parent);

  void Show(const DBTypes::DIALOGUE& line);
  void Hide();

  Handle<Conversation> conversation;
  // Given an actor id, whenever a line is about to show.
  std::function<Seat(const std::string&)> seat_of;
  Event<> onTyped;

 private:
  void BuildBalloon();
  void BuildAnswers();
  void Update() override;
  void PointAt(const Seat& seat);
  void FinishTyping();
  void PlaceCursor();
  void Nod(float amount);

  // Everything that is seen or touched.
  Handle<Object> parts_;
  Handle<Button> continue_;
  Handle<Object> balloon_;
  Handle<Object> tail_;
  Handle<Image> name_tag_;
  Handle<Text> name_;
  Handle<Text> words_;
  Handle<Object> more_;
  std::vector<Handle<Button>> buttons_;
  Handle<Object> cursor_;

  std::vector<Story::Answer> answers_;
  Handle<Object> figure_;
  float nod_ = 0;
  float typed_ = 0;
  float next_blip_ = 0;
};

}  // namespace lantern

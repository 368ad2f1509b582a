// The dialogue engine as the player meets it. It passes over stage directions, lets the guide have
// his turn afterwards, pays awards, and stops only on lines that somebody should read.
#pragma once

#include <optional>
#include <string>

#include "level/dialogue_engine.h"

namespace lantern {

class Conversation final : public TIRQ {
 public:
  Conversation();

  // An id that no row has is passed over.
  void Play(int first_line);
  // What a tap does: completes a line that is still being typed, or else goes on from it.
  void Continue();
  void Choose(int option);
  // Ends it unheard, and without onOver.
  void BreakOff();
  bool playing() const { return playing_; }

  void HandleInput() override;
  void OnMessage(const Message& command) override;
  void OnApplicationQuit() override { BreakOff(); }

  // Set by whoever types the line out.
  bool typing = false;

  Event<const DIALOGUE&> onLine;
  // The reader wants the rest of the line at once.
  Event<> onHurry;
  // The guide's part included.
  Event<> onOver;
  // "Coins", "hp", "att" or "def", and how many; already in the save document.
  Event<const std::string&, int> onAward;
  // The guide wants a word after some moves: how many, and his first line.
  Event<int, int> onScheduled;

 private:
  void Begin(int first_line);
  void Settle();
  void StepOn();
  void Award(const std::string& reward, int amount);

  bool playing_ = false;
  int line_on_show_ = kEnd;
  std::optional<int> guides_turn_;
  // What the present step has brought.
  bool has_words_ = false;
  bool wants_bubble_ = false;
  bool wants_end_ = false;
  // A prize and the key that closes the way to it are saved together, once both are in.
  bool unsaved_award_ = false;
};

}  // namespace lantern

// A line of text that the player types. A touch gives it the keyboard; a touch anywhere else, or
// the return key, takes the keyboard away.
#pragma once

#include <string>

#include "engine/controls.h"

namespace lantern {

class Text;

class TextField final : public Control {
 public:
  void OnDisable() override { focused_ = false; }
  void OnPointerDown(Vec2 /*pixel*/) override { touched_ = true; }

  std::string text;
  // Shows the text, and a caret while it has the keyboard.
  Handle<Text> label;

 private:
  void Update() override;
  void EraseLastCharacter();

  bool touched_ = false;
  bool focused_ = false;
};

}  // namespace lantern

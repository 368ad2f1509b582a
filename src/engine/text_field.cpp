/*
 * Gives the field focus when a press follows its own OnPointerDown, then edits the text and copies
 * it to the label.
 */
#include "engine/text_field.h"

#include <utility>

#include "engine/input.h"
#include "engine/text.h"

namespace lantern {

void TextField::Update() {
  if (Input::PointerPressed()) focused_ = std::exchange(touched_, false) && interactable;
  if (focused_) {
    text += Input::TypedText();
    if (Input::KeyPressed("backspace")) EraseLastCharacter();
    if (Input::KeyPressed("return")) focused_ = false;
  }
  if (label) label->text = focused_ ? text + "|" : text;
}

void TextField::EraseLastCharacter() {
  // UTF-8 bytes after a character's first start with the bits 10, so é (c3 a9) goes whole.
  const auto continues_a_character = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (!text.empty() && continues_a_character(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace lantern

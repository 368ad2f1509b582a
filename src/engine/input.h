// The finger and the keys. The application queues what happens; each frame hands it on in order.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace lantern::Input {

// In window pixels from the top left.
Vec2 PointerPosition();
// Went down, or up, in this frame. A press and its release never share a frame.
bool PointerPressed();
bool PointerReleased();
// A lifted touch still counts in the frame of its release.
bool TouchActive();

// Pressed in this frame: "escape", "return", "up", "down", "backspace".
bool KeyPressed(std::string_view name);
bool ShiftHeld();
// Down at the moment: "control", "c", "z".
bool KeyHeld(std::string_view name);
// What was typed in this frame, as UTF-8.
const std::string& TypedText();

void QueuePress(Vec2 pixel);
void QueueMove(Vec2 pixel);
void QueueRelease();
void QueueKey(std::string name);
void QueueTypedText(std::string_view text);
void QueueShift(bool held);
void QueueKeyHeld(const std::string& name, bool held);

// The World calls this at the start of each frame.
void Dispatch();

}  // namespace lantern::Input

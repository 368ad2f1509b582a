// Wires a button so that a click sounds, is reported to analytics and runs a callback:
//
//   ButtonCallBack::AddListener(*playButton, [this] { OnPlay(); });
//
// The listener lasts as long as the button. The callback may be empty.
#pragma once

#include <string>

#include "engine/event.h"

namespace lantern {

class Button;

// Reports the click under the name of the button's object.
namespace ButtonCallBack {
void AddListener(Button& b, Callback callback);
void PlayClick(const Button& b, const Callback& callback);
}  // namespace ButtonCallBack

// Reports it under a name of the caller's choosing.
namespace Extension {
void AddListener(Button& b, Callback callback, std::string buttonName);
void PlayClick(const Callback& callback, const std::string& buttonName);
}  // namespace Extension

}  // namespace lantern

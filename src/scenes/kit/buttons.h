// The game's buttons. Green goes on, gold costs, blue with a play mark is a video, grey is off.
//
// A button's own object stands still; its child "Face" carries the looks and sinks under the
// finger. A button that is not interactable turns grey by itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls.h"
#include "scenes/kit/widgets.h"

namespace lantern {

// The shape under them all: a sprite, an optional icon, and a label unless the text is empty.
Button& FaceButton(Object& parent, std::string name, std::string_view sprite, std::string_view icon,
                   std::string label, const Place& place);

// The one button that a screen is about: green, large, and pulsing.
Button& MainButton(Object& parent, std::string name, std::string label, const Place& place);
Button& GreenButton(Object& parent, std::string name, std::string label, const Place& place);
Button& GoldButton(Object& parent, std::string name, std::string price, const Place& place);
Button& VideoButton(Object& parent, std::string name, std::string label, const Place& place);
// Copper and modest, for declining.
Button& QuietButton(Object& parent, std::string name, std::string label, const Place& place);
Button& RoundButton(Object& parent, std::string name, std::string_view icon, const Place& place);
// "CloseButton", on a panel's upper right corner.
Button& CloseButton(Object& panel);
// Sinks like the others but has no looks yet: put them on FaceOf(button).
Button& BareButton(Object& parent, std::string name, const Place& place);

Object& FaceOf(const Button& button);
Text& LabelOf(const Button& button);

Slider& SliderBar(Object& parent, std::string name, const Place& place);

}  // namespace lantern

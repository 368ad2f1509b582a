// The pictures, panels and labels that screens are made of.
#pragma once

#include <string>
#include <string_view>

#include "engine/image.h"
#include "engine/text.h"
#include "scenes/kit/layout.h"

namespace lantern {

// At the sprite's own size and about its own pivot, unless the place has a size. The object is
// named after the last part of the sprite's name.
Image& Picture(Object& parent, std::string_view sprite, const Place& place = Centre(),
               Color tint = kWhite);
// A centred picture from art/pictures, grown where the window would show its edge. With a kept
// height it never grows so far that the middle of that height leaves a wide window, which then
// shows the night at its sides.
RawImage& Backdrop(Object& parent, std::string_view texture, float kept_height = 0);
// Darkens everything behind it, and keeps touches from it.
Image& Dim(Object& parent, float darkness = 0.72f);

// Parchment in a copper frame, which eases in whenever it is shown. Keep content 50 from its edge.
Object& Parchment(Object& parent, Vec2 size, const Place& place = Centre());
// A night-coloured plate, and a well on parchment.
Object& Plate(Object& parent, const Place& place);
Object& Inset(Object& parent, const Place& place);

// Heavy, white and outlined, to stand over pictures. Without a size the place is as wide as most of
// the parent, and one line high. A text that is too long shrinks.
Text& Label(Object& parent, std::string text, float size, const Place& place = Centre());
// Dark and plain, for parchment.
Text& Ink(Object& parent, std::string text, float size, const Place& place = Centre());
// On a ribbon; Top(0) lays it across a panel's upper edge.
Text& Heading(Object& parent, std::string text, const Place& place = Top(0));

// An icon and a number on a dark capsule; the answer is the number, and its parent the capsule.
Text& Counter(Object& parent, std::string name, std::string_view icon, const Place& place);
// A framed bar; the answer is the fill, and its parent the frame.
Image& Bar(Object& parent, std::string name, Color color, const Place& place);

}  // namespace lantern

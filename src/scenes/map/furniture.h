// What the screens of the world-map front end have in common.
#pragma once

#include <string>

#include "scenes/kit/translated.h"

namespace lantern {

class qztScreenFader;
struct FighterLook;

// The menu scene's panels move among their siblings as they are shown, so these keep them under
// the popups.
inline constexpr int kPanelOrder = -2;
inline constexpr int kModalOrder = -1;

// For the lesser words on a parchment.
inline constexpr Color kCaptionInk = Color::Hex(0xa85a28);

// Runs `action` at a tap, after playing that row of the audio table. An action with a sound of its
// own goes straight on the button's onClick.
void OnTap(Button& button, std::string sound, Callback action);

// A fader that covers the whole screen with night, and takes every touch while it shows.
qztScreenFader& Curtain(Object& parent, float opacity = 1);
// Lets a screen come up out of the dark each time it is shown. Add it last.
void RiseFromDark(Object& screen);

// A parchment with a heading, under a child "Window" that the clips of window_slide move.
Object& SlidingParchment(Object& root, Vec2 size, std::string heading_id);
// An icon, a caption and a slider across a parchment, `down` from its top.
Slider& VolumeRow(Object& panel, std::string name, std::string_view icon, std::string caption_id,
                  float down);

// Our screens already fit a tall window. Where a component shrinks `shrunk` by `factor` on one,
// this child of it gives the size back.
Object& FullSizeWithin(Object& shrunk, float factor);

void Fireflies(Object& parent);
// The great lantern in its glow, swaying from the given place.
void HangingLantern(Object& parent, const Place& place, float scale = 1);
// The skin that the player wears.
const FighterLook& ChosenHeroLook();

}  // namespace lantern

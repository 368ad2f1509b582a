// How the result screens are left: the music dies away, and a cover darkens as it does.
#pragma once

#include "engine/handle.h"
#include "engine/routine.h"

namespace lantern {

class Image;

// `speed` is volume per second. With the music off it is over at once.
Routine FadeWithMusic(Handle<Image> cover, float speed);
// Fades to black, forgets the open popups and goes to the loading scene.
Routine FadeToLoadingScene(Handle<Image> cover, float speed);

}  // namespace lantern

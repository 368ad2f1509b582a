// Plays the current World in a window, in real time, until either is closed.
#pragma once

namespace lantern {

class Speakers;
class Window;

// `speakers` is null in a silent game.
void RunWindowLoop(Window& window, Speakers* speakers);

}  // namespace lantern

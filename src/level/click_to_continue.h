// The one prompt that asks for a tap. It appears where and when it is told to, and wobbles there.
#pragma once

#include "engine/object.h"

namespace lantern {

class Text;

class UIClickToContinue final : public Component {
 public:
  // The scene's prompt, made under "OverlayCanvas" when there is none.
  static Handle<UIClickToContinue> SpawnInstance();

  // Shows or hides the prompt at a world position, `after` seconds of game time from now. An
  // earlier call that still waits is dropped.
  void ShowText(Vec3 position, bool show, float after);

  Handle<Text> message;

 private:
  Routine _showtext(bool show, Vec3 position, float after);
  Routine _animateMessage();
};

}  // namespace lantern

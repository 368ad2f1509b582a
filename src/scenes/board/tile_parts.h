// What the game's board and the layout editor's have in common.
#pragma once

#include "engine/object.h"

namespace lantern {

class Animator;
class Image;
class Text;

// Hangs a cell-sized object by its top left corner from its parent's.
void HangFromTopLeft(Object& object);

struct TileFace {
  Object& body;
  Image& background;
  Image& icon;
  Animator& icon_animator;
  // On a bomb's dial.
  Text& countdown;
};

TileFace BuildTileFace(Object& tile);

// The framed tray; the answer is the panel of 960 by 960 units inside it.
Object& BuildTray(Object& parent, float centre_y);

}  // namespace lantern

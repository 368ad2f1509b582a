// Shamus, the spirit of the lantern, who floats where a fighter would stand. His Animator has the
// states "Idle", "Talk" and "Happy".
#pragma once

#include "scenes/fighters/rig.h"

namespace lantern {

FighterParts BuildGuide(Object& root);

}  // namespace lantern

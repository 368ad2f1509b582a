// The street lamps and paper lanterns of the town. Its pictures leave them loose, and this hangs
// them back over a picture in their places, where each swings a little from its hook and its glow
// flickers. They go with whatever part of the picture is shown, so they scroll with the stage.
//
//   HangLights(Backdrop(root, "Backdrops/title"));
#pragma once

#include "engine/image.h"

namespace lantern {

// Whatever texture the picture has when it is drawn. A loose piece that is no light hangs still.
// The lights are drawn by `order` among the rest of the canvas, as any graphic is.
void HangLights(RawImage& picture, int order = 0);

}  // namespace lantern

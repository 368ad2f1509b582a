/*
 * Starts a front end's first scene and turns the current view into a draw list.
 */
#include "app/session.h"

#include "core/start_up.h"
#include "engine/fonts.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/scene_tree.h"
#include "engine/view.h"

namespace lantern {

void StartGame(FrontEnd front_end) {
  ChooseFrontEnd(front_end);
  LoadScene(kStartUpScene);
  ActivatePendingScene();
}

void Compose(DrawList& list) {
  CurrentPlatform().fonts->Tidy();
  View().Draw(list);
}

void PrepareFirstFrame() {
  // This list is thrown away; the composing is what counts.
  DrawList unseen;
  Compose(unseen);
}

}  // namespace lantern

/*
 * Swaps a body for its skeleton, black for 0.2 seconds and then white, and brings the body back
 * recoloured before reporting that it is done.
 */
#include "battle/skeleton.h"

#include "engine/image.h"
#include "engine/tween.h"

namespace lantern {

void ChangeSkeletonSprite::ShowSkeleton(Callback finish) {
  skeletonRenderer->SetEnabled(true);
  skeletonRenderer->sprite = blackSekeleton;
  meshObj->SetActive(false);

  After(*this, 0.2f, [this] { skeletonRenderer->sprite = whiteSkeleton; });
  // Counted from the call, not from the change to white.
  After(*this, 0.4f, [this, finish = std::move(finish)] {
    skeletonRenderer->SetEnabled(false);
    meshObj->SetActive(true);
    for (const auto& part : scorched) part->color = blackMat;
    finish();
  });
}

}  // namespace lantern

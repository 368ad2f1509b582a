// The finishing move shines right through an enemy: its skeleton shows for a moment, and then its
// body comes back scorched.
#pragma once

#include "engine/object.h"

namespace lantern {

class SpriteRenderer;
struct Sprite;

class ChangeSkeletonSprite final : public Component {
 public:
  void ShowSkeleton(Callback finish);

  Handle<SpriteRenderer> skeletonRenderer;
  const Sprite* whiteSkeleton = nullptr;
  const Sprite* blackSekeleton = nullptr;
  // The colour that `scorched` takes.
  Color blackMat = kBlack;
  std::vector<Handle<SpriteRenderer>> scorched;
  Handle<Object> meshObj;
};

}  // namespace lantern

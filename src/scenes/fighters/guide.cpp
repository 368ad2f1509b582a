/*
 * Assembles the guide from sprites under one body, with an animator on the root that finds its
 * sprites by the same path prefix.
 */
#include "scenes/fighters/guide.h"

#include "engine/animator.h"
#include "engine/image.h"

namespace lantern {

FighterParts BuildGuide(Object& root) {
  const std::string prefix = "characters/guide/";
  FighterParts parts;
  parts.body = &root.AddChild("Body");
  parts.body->anchored_position.y = 300;
  for (const char* name : {"arm_left", "arm_right", "body", "hat"}) {
    parts.renderers.push_back(
        &parts.body->AddChild(name).Add<SpriteRenderer>(Sprite::Load(prefix + name)));
  }
  // The face is not added to parts.renderers, so code that goes through that list passes it by.
  parts.body->AddChild("Face").Add<SpriteRenderer>(Sprite::Load(prefix + "face_calm"));
  parts.animator = &root.Add<Animator>("guide");
  parts.animator->sprite_prefix = prefix;
  return parts;
}

}  // namespace lantern

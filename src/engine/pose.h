// Binds an animation graph's channels to the objects under an animator, and puts clips onto them.
#pragma once

#include <string>
#include <vector>

#include "engine/animation_graph.h"
#include "engine/object.h"

namespace lantern {

class Fadeable;
class SpriteGraphic;
struct Sprite;

class Pose {
 public:
  // Takes the objects as they stand for the rest pose.
  Pose(const AnimationGraph& graph, Object& root);

  // The pose now shown becomes the one that the next clip blends from.
  void HoldForBlend();
  // `weight` is how far the blend has come, from 0 to 1.
  void Show(const AnimationClip& clip, float time, float weight, const std::string& sprite_prefix);

 private:
  struct Binding {
    Handle<Object> object;
    Handle<Fadeable> fadeable;
    Handle<SpriteGraphic> picture;
    Vec3 rest_position{0};
    Vec3 rest_rotation{0};
    Vec3 rest_scale{1};
    const Sprite* rest_sprite = nullptr;
    // The value at rest, the one shown, and the one blended from.
    float rest = 0;
    float shown = 0;
    float held = 0;
  };

  static float RestValue(const Binding& binding, AnimationChannel::Property property);
  void Apply(const Binding& binding, AnimationChannel::Property property);
  const Sprite* SpriteAt(float key_value);

  const AnimationGraph& graph_;
  std::vector<Binding> bindings_;
  // Looked up under `prefix_` when first shown.
  std::vector<const Sprite*> sprites_;
  std::string prefix_;
};

}  // namespace lantern

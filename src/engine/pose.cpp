/*
 * Puts animation clips onto a tree of objects. The constructor resolves each channel of the graph
 * to an object once and records how it stands at rest. Show then finds one value for each binding,
 * from the clip, the rest value or a blend with the held one, and writes them to the objects in a
 * second pass. Binding i belongs to channel i throughout, so the graph's channels must keep their
 * number and order while a Pose exists. A blend needs HoldForBlend before the new clip's first
 * Show, because Show overwrites the values it would start from.
 */
#include "engine/pose.h"

#include "engine/image.h"

namespace lantern {

using Property = AnimationChannel::Property;

namespace {

// Other sprite keys are indexes into sprite_names, so a negative value is free to mean the
// object's own sprite.
constexpr float kRestSprite = -1;

// Compares by enum order, so the scale properties must stay together in Property, from kScale to
// kScaleY.
bool Scales(Property property) {
  return property >= Property::kScale && property <= Property::kScaleY;
}

}  // namespace

Pose::Pose(const AnimationGraph& graph, Object& root)
    : graph_(graph), sprites_(graph.sprite_names.size()) {
  for (const AnimationChannel& channel : graph.channels) {
    // Added even when the path finds no object, because Show matches bindings to channels by
    // index. Such a binding is worked out but never applied.
    Binding& binding = bindings_.emplace_back();
    Object* object = root.Find(channel.path);
    if (!object) continue;
    binding.object = object;
    binding.fadeable =
        object->Get<CanvasGroup>() ? object->Get<CanvasGroup>() : object->Get<Fadeable>();
    binding.picture = object->Get<SpriteGraphic>();
    binding.rest_position = Vec3(object->anchored_position, object->local_z);
    binding.rest_rotation = object->rotation;
    binding.rest_scale = object->scale;
    binding.rest_sprite = binding.picture ? binding.picture->sprite : nullptr;
    // With all three at rest, a blend that comes before any full Show starts from the rest pose
    // and not from zero.
    binding.rest = binding.shown = binding.held = RestValue(binding, channel.property);
  }
}

// Position and rotation channels are offsets and scale channels are factors, so they rest at 0 and
// 1. The others hold absolute values and are read from the object. The kActive case needs
// binding.object to be set.
float Pose::RestValue(const Binding& binding, Property property) {
  const auto* image = dynamic_cast<const Image*>(binding.picture.get());
  switch (property) {
    case Property::kAlpha:
      return binding.fadeable ? binding.fadeable->alpha() : 1;
    case Property::kFill:
      return image ? image->fill_amount : 1;
    case Property::kActive:
      return binding.object->active_self();
    case Property::kOrder:
      return binding.picture ? static_cast<float>(binding.picture->order) : 0;
    case Property::kSprite:
      return kRestSprite;
    default:
      return Scales(property) ? 1 : 0;
  }
}

void Pose::HoldForBlend() {
  for (Binding& binding : bindings_) binding.held = binding.shown;
}

void Pose::Show(const AnimationClip& clip, float time, float weight,
                const std::string& sprite_prefix) {
  // The cached sprites were loaded under the old prefix, so every slot is emptied and filled again
  // on demand.
  if (sprite_prefix != prefix_) {
    prefix_ = sprite_prefix;
    sprites_.assign(sprites_.size(), nullptr);
  }
  // Tracks are walked in step with the bindings, so they must come in rising channel order. With
  // tracks for channels 1 and 4, bindings 0, 2 and 3 go back to rest and leave nothing of the
  // former clip behind.
  auto track = clip.tracks.begin();
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& binding = bindings_[i];
    const AnimationChannel& channel = graph_.channels[i];
    const bool animated = track != clip.tracks.end() && track->first == i;
    binding.shown = animated ? (track++)->second.At(time) : binding.rest;
    if (weight < 1 && !channel.steps()) {
      // A somersault that ends on 360 must not unwind on its way into the next clip.
      const bool turns =
          channel.property == Property::kRotation || channel.property == Property::kYaw;
      // Drops the full circles between the two angles: held 360 and shown 0 blend from 0, and held
      // 350 and shown 10 blend from -10, the short way.
      const float whole_turns = turns ? 360 * glm::round((binding.held - binding.shown) / 360) : 0;
      binding.shown = Lerp(binding.held - whole_turns, binding.shown, weight);
    }
    // Up to three channels multiply into one scale.
    if (binding.object && Scales(channel.property)) binding.object->scale = binding.rest_scale;
  }
  // A separate pass, because a scale reset above would wipe out a factor already applied to the
  // same object. From a rest scale of 2, kScale 1.5 and kScaleX 0.5 give 1.5 in x and 3 in y.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].object) Apply(bindings_[i], graph_.channels[i].property);
  }
}

// Offsets are added to the rest values, not to the current ones, so repeated calls do not build
// up. Scales do multiply the current value and rely on the reset in Show.
void Pose::Apply(const Binding& binding, Property property) {
  Object& object = *binding.object;
  SpriteGraphic* picture = binding.picture.get();
  const float value = binding.shown;
  switch (property) {
    case Property::kX:
      object.anchored_position.x = binding.rest_position.x + value;
      break;
    case Property::kY:
      object.anchored_position.y = binding.rest_position.y + value;
      break;
    case Property::kZ:
      object.local_z = binding.rest_position.z + value;
      break;
    case Property::kRotation:
      object.rotation.z = binding.rest_rotation.z + value;
      break;
    case Property::kYaw:
      object.rotation.y = binding.rest_rotation.y + value;
      break;
    case Property::kScale:
      object.scale *= value;
      break;
    case Property::kScaleX:
      object.scale.x *= value;
      break;
    case Property::kScaleY:
      object.scale.y *= value;
      break;
    case Property::kAlpha:
      if (binding.fadeable) binding.fadeable->SetAlpha(value);
      break;
    case Property::kFill:
      if (auto* image = dynamic_cast<Image*>(picture)) image->fill_amount = value;
      break;
    case Property::kActive:
      if (object.active_self() != (value != 0)) object.SetActive(value != 0);
      break;
    case Property::kOrder:
      if (picture) picture->order = static_cast<int>(value);
      break;
    case Property::kSprite:
      if (picture) picture->sprite = value == kRestSprite ? binding.rest_sprite : SpriteAt(value);
      break;
  }
}

// The key must be a whole index within sprite_names. An empty slot means that the sprite has not
// been loaded under this prefix yet.
const Sprite* Pose::SpriteAt(float key_value) {
  const auto index = static_cast<std::size_t>(key_value);
  if (!sprites_[index]) sprites_[index] = Sprite::Load(prefix_ + graph_.sprite_names[index]);
  return sprites_[index];
}

}  // namespace lantern

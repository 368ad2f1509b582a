// An animator's data as it is held in memory; animator.h describes the file.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"

namespace lantern {

// One property of one object that some clip of the graph animates.
struct AnimationChannel {
  // Those from kActive on step instead of blending.
  enum class Property {
    kX,
    kY,
    kZ,
    kRotation,
    kYaw,
    kScale,
    kScaleX,
    kScaleY,
    kAlpha,
    kFill,
    kActive,
    kOrder,
    kSprite,
  };

  bool steps() const { return property >= Property::kActive; }
  bool operator==(const AnimationChannel&) const = default;

  std::string path;
  Property property;
};

struct AnimationTrack {
  struct Key {
    float time;
    // For a sprite, its place in the graph's `sprite_names`.
    float value;
    Ease ease;
  };

  float At(float time) const;

  std::vector<Key> keys;
};

struct AnimationEvent {
  float time;
  Message message;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  float speed = 1;
  bool loop = false;
  // By channel.
  std::map<std::size_t, AnimationTrack> tracks;
  // In order of time.
  std::vector<AnimationEvent> events;
};

struct AnimationParameter {
  enum class Kind { kValue, kTrigger, kLatch };

  std::string name;
  Kind kind = Kind::kValue;
  int initial = 0;
};

struct AnimationTransition {
  struct Term {
    std::size_t parameter;
    int value;
    bool negated;
  };

  // Empty for every state but `to`.
  std::vector<const AnimationClip*> from;
  const AnimationClip* to = nullptr;
  std::vector<Term> when;
  std::vector<Term> set;
  bool at_end = false;
  float blend = 0;
};

struct AnimationGraph {
  // Read once and kept. A missing or malformed graph is a FatalError that names the fault.
  static const AnimationGraph& Load(std::string_view name);

  // These two throw std::invalid_argument for a name that the graph lacks.
  const AnimationClip& Clip(std::string_view clip_name) const;
  std::size_t ParameterIndex(std::string_view parameter_name) const;

  std::string name;
  std::vector<AnimationParameter> parameters;
  std::vector<AnimationChannel> channels;
  std::vector<std::string> sprite_names;
  std::map<std::string, AnimationClip, std::less<>> clips;
  std::vector<AnimationTransition> transitions;
  const AnimationClip* default_clip = nullptr;
};

}  // namespace lantern

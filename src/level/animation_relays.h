// Small components that a screen's animation calls at chosen frames, to pass the moment on or to
// swap and hide objects. Each answers animation events named after its operations.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/scene.h"

namespace lantern {

class WVKAnimationEvents final : public Component {
 public:
  // Within the level-start popup this also takes the object off the screen.
  void OnEventSendMessage(const std::string& message);
  void OnPulseComplete(const std::string& message);
  void OnStarSettled() {}

  void OnMessage(const Message& message) override;

  // May be empty.
  Handle<Object> target;
};

class RewardsBanner final : public Component {
 public:
  void OnStarSettled();

  void OnMessage(const Message& message) override;
};

class RewardsVideo final : public Component {
 public:
  Handle<Object> okay_button;
};

class DestroyAndLoad final : public Component {
 public:
  void DestroyPrefab();
  void HideThis(bool hide) { object().SetActive(!hide); }

  void OnMessage(const Message& message) override;

  // Takes this object's place; may be empty.
  Template NextPrefabToLoad;
};

}  // namespace lantern

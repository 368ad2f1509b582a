/*
 * Turns named messages into calls: one component forwards text to a target, one reports upwards,
 * and one replaces or hides its object.
 */
#include "level/animation_relays.h"

#include "core/extension_functions.h"

namespace lantern {

void WVKAnimationEvents::OnEventSendMessage(const std::string& message) {
  if (target) target->SendMessage({message});
  // The message has gone out by now; the object is then moved to y -1000, but only under a parent
  // named PopupLevelStart. An object without a parent stays where it is.
  const Object* parent = object().parent();
  if (parent && parent->name == "PopupLevelStart") WVKExtensionFunctions::SetY(object(), -1000);
}

void WVKAnimationEvents::OnPulseComplete(const std::string& message) {
  if (target) target->SendMessage({message});
}

void WVKAnimationEvents::OnMessage(const Message& message) {
  if (message.name == "OnEventSendMessage") OnEventSendMessage(message.As<std::string>());
  if (message.name == "OnPulseComplete") OnPulseComplete(message.As<std::string>());
}

void RewardsBanner::OnStarSettled() { object().SendMessageUpwards({"ShowRewards"}); }

void RewardsBanner::OnMessage(const Message& message) {
  if (message.name == "OnStarSettled") OnStarSettled();
}

void DestroyAndLoad::DestroyPrefab() {
  if (NextPrefabToLoad) NextPrefabToLoad.Instantiate();
  object().Destroy();
}

void DestroyAndLoad::OnMessage(const Message& message) {
  if (message.name == "DestroyPrefab") DestroyPrefab();
  // Any nonzero argument hides the object, and 0 shows it.
  if (message.name == "HideThis") HideThis(message.As<int>() != 0);
}

}  // namespace lantern

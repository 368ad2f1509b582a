/*
 * Looks up the hub of the current scene, and raises the achievement event after writing it to the
 * log.
 */
#include "core/events.h"

#include "core/singleton.h"
#include "core/utils.h"

namespace lantern {

Handle<WVKEvents> WVKEvents::Instance() { return SceneInstance<WVKEvents>(); }

void WVKEvents::OnAchievementUnlocked(DBTypes::ACHIEVEMENTS::eID kind) {
  const auto hub = Instance();
  if (!hub) return;
  Utils::Log("Instance " + hub->object().name + " : " + std::to_string(static_cast<int>(kind)));
  hub->onAchievementUnlocked(kind);
}

}  // namespace lantern

// Fetches the one remotely configured value, the test segment, for a player who has none yet.
// Start-up draws a segment by itself and does not run this.
#pragma once

#include "core/singleton.h"
#include "services/remote_config_client.h"

namespace lantern {

class RemoteConfigHandler final : public Singleton<RemoteConfigHandler> {
 public:
  // Starts the whole sequence; each of the next three follows when the step before it has ended.
  static void CheckApp();
  static void InitializeFirebase();
  static void FetchDataAsync();
  static void FetchComplete(TaskResult fetch);

  static std::string GetData(std::string_view key);
  static DependencyStatus dependencyStatus();
  static bool isDone();
};

}  // namespace lantern

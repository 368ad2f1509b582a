// What the game needs of a remote-configuration client. Every answer comes later, on the main
// thread.
#pragma once

#include <cstdint>
#include <map>

#include "engine/event.h"
#include "services/analytics_client.h"

namespace lantern {

enum class TaskResult { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason failure_reason = FetchFailureReason::Invalid;
  // In Unix seconds.
  std::int64_t throttled_until = 0;
};

class RemoteConfigClient {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static std::unique_ptr<RemoteConfigClient> Connect();
  virtual ~RemoteConfigClient() = default;

  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
  virtual void SetDefaults(Values defaults, Callback done) = 0;
  // Always anew, never from a cache.
  virtual void Fetch(std::function<void(TaskResult)> done) = 0;
  virtual FetchInfo Info() const = 0;
  // Until then GetValue does not know of what was fetched.
  virtual void Activate(Callback done) = 0;
  virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace lantern

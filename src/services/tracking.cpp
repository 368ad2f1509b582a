/*
 * Carries events and user properties to the AnalyticsClient. Init turns collection on and asks
 * whether the client can be used; a good answer calls PushEventCachedToServer, which opens the way
 * and empties the queue. Until then LogEvent fills that queue, and guard_ covers both it and the
 * ready flag.
 */
#include "services/tracking.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/strings.h"
#include "engine/platform.h"
#include "services/outside.h"

namespace lantern {
namespace {

// Takes its strings by value because they must live in the coroutine until the next frame, when
// the caller's own are gone.
Routine SetPropertyNextFrame(std::string name, std::string value) {
  co_await NextFrame();
  Outside<AnalyticsClient>().SetUserProperty(name, value);
}

}  // namespace

std::string_view NameOf(DependencyStatus status) {
  if (status == DependencyStatus::Available) return "Available";
  return status == DependencyStatus::UnavailableDisabled ? "UnavailableDisabled"
                                                         : "UnavailableOther";
}

bool BaseTracking::IsValidTracking() { return !GameManager::IsEditor(); }

void BaseTracking::Init() {
  firebase->SetAnalyticsCollectionEnabled(true);
  Outside<AnalyticsClient>().CheckAndFixDependencies([sender = firebase](DependencyStatus status) {
    if (status == DependencyStatus::Available) return sender->PushEventCachedToServer();
    Log::Warning(fmt::format("analytics is not available: {}", NameOf(status)));
  });
}

// The client is bound here for good, so UseOutside has to come before the tracker is created;
// replacing the client later would leave this reference dangling.
FirebaseTrackingBase::FirebaseTrackingBase()
    : client_(Outside<AnalyticsClient>()), current_level_time(CurrentPlatform().clock->Wall()) {}

bool FirebaseTrackingBase::IsReady() const {
  const std::scoped_lock lock(guard_);
  return ready_;
}

void FirebaseTrackingBase::PushEventCachedToServer() {
  const std::scoped_lock lock(guard_);
  ready_ = true;
  // The exchange leaves the queue empty, so a second call sends nothing twice. The client runs
  // under the lock, which is not recursive: it must not call back into LogEvent or IsReady from
  // here.
  for (const auto& event : std::exchange(listEventCache, {})) event.LogEvent(client_);
}

void FirebaseTrackingBase::LogEvent(std::string_view eventName, Parameters args) {
  if (!BaseTracking::IsValidTracking()) return;
  const std::scoped_lock lock(guard_);
  if (ready_) {
    client_.LogEvent(eventName, args);
  } else {
    // The name is copied, since the view may not outlive the wait.
    listEventCache.push_back({std::string(eventName), std::move(args)});
  }
}

void FirebaseTrackingBase::SetUserProperty(std::string_view name, std::string_view property) {
  if (!BaseTracking::IsValidTracking() || !IsReady()) return;
  if (const auto tracker = BaseTracking::Instance()) {
    tracker->StartRoutine(SetPropertyNextFrame(ToLowerAscii(name), ToLowerAscii(property)));
  }
}

void FirebaseTrackingBase::SetUserId(std::string_view userId) {
  if (BaseTracking::IsValidTracking() && IsReady()) client_.SetUserId(userId);
}

void FirebaseTrackingBase::SetAnalyticsCollectionEnabled(bool enabled) {
  client_.SetCollectionEnabled(enabled);
}

void FirebaseTrackingBase::SetCurrentScreen(std::string_view screenName,
                                            std::string_view screenClass) {
  client_.SetCurrentScreen(screenName, screenClass);
}

}  // namespace lantern

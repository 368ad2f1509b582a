/*
 * Runs a chain of callbacks that ends with a test segment in the player's record. CheckApp asks
 * for the dependencies, InitializeFirebase sets the defaults, FetchDataAsync fetches, and
 * FetchComplete activates what came, after which AdoptSegment reads it. Progress holds the
 * dependency status and the done flag for the run.
 */
#include "services/remote_config.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/strings.h"
#include "core/utils.h"
#include "services/outside.h"

namespace lantern {
namespace {

constexpr char kSegmentKey[] = "test_segment_id";

struct Progress {
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool isDone = false;
};

RemoteConfigClient& Client() { return Outside<RemoteConfigClient>(); }
void Finish() { RunState<Progress>().isDone = true; }

// The record is saved at the next pause.
void AdoptSegment() {
  // Done means that the run has ended, not that a value came: a pending or throttled fetch sets
  // the flag as well.
  Finish();
  int& segment = GameManager::Instance()->dataCreatePlayer.testSegmentId;
  // 0 stands for no segment yet, so a segment already held is kept. With "3" fetched, 0 becomes 3;
  // text that is not a number leaves it 0.
  if (segment == 0) segment = ParseInt(RemoteConfigHandler::GetData(kSegmentKey)).value_or(segment);
}

std::string_view Describe(TaskResult fetch) {
  if (fetch == TaskResult::Canceled) return "Fetch canceled.";
  if (fetch == TaskResult::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

void RemoteConfigHandler::CheckApp() {
  // Cleared first, so that isDone does not answer for an earlier run.
  RunState<Progress>().isDone = false;
  Client().CheckAndFixDependencies([](DependencyStatus status) {
    RunState<Progress>().dependencyStatus = status;
    if (status == DependencyStatus::Available) return InitializeFirebase();
    Log::Warning(fmt::format("remote configuration is not available: {}", NameOf(status)));
  });
}

void RemoteConfigHandler::InitializeFirebase() {
  Client().SetDefaults({{kSegmentKey, "1"}}, FetchDataAsync);
}

void RemoteConfigHandler::FetchDataAsync() { Client().Fetch(FetchComplete); }

void RemoteConfigHandler::FetchComplete(TaskResult fetch) {
  Utils::Log(Describe(fetch));
  const FetchInfo info = Client().Info();
  // The branch is chosen by the client's own status; the task result above is only logged.
  if (info.status == LastFetchStatus::Success) {
    Client().Activate(AdoptSegment);
  } else if (info.status == LastFetchStatus::Pending) {
    Finish();
    Log::Warning("Latest Fetch call still pending.");
  } else if (info.failure_reason == FetchFailureReason::Throttled) {
    Finish();
    Log::Warning(fmt::format("Fetch throttled until {}", info.throttled_until));
  } else if (info.failure_reason == FetchFailureReason::Error) {
    Finish();
    Log::Warning("Fetch failed for unknown reason");
  }
}

std::string RemoteConfigHandler::GetData(std::string_view key) { return Client().GetValue(key); }

DependencyStatus RemoteConfigHandler::dependencyStatus() {
  return RunState<Progress>().dependencyStatus;
}

bool RemoteConfigHandler::isDone() { return RunState<Progress>().isDone; }

}  // namespace lantern

/*
 * Answers reads from a copy of the stored values in memory, loaded when the cache is built. Writes
 * change that copy at once and are also noted in `unsaved`, which Commit hands to the platform's
 * store as one batch. Flush stores nothing itself: it makes the next Commit go ahead without
 * waiting and ask for a sync.
 */
#include "engine/prefs.h"

#include <cmath>
#include <utility>

#include "engine/platform.h"
#include "engine/run_state.h"

namespace lantern::Prefs {
namespace {

// A failing disk is tried again once a second, not on every frame.
constexpr int kFramesBetweenRetries = 60;

struct Cache {
  PrefValues values = CurrentPlatform().prefs->Load();
  PrefChanges unsaved;
  bool flush = false;
  int frames_until_retry = 0;
};

template <typename T>
const T* Find(std::string_view key) {
  const auto& values = RunState<Cache>().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, const PrefValue& value) {
  auto& cache = RunState<Cache>();
  const auto [entry, added] = cache.values.try_emplace(std::string(key), value);
  // A new entry already equals `value` here, so only `added` tells that it must still be stored.
  // Setting an unchanged value queues nothing.
  if (!added && entry->second == value) return;
  entry->second = value;
  cache.unsaved[entry->first] = value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<double>(key);
  // Tested after narrowing: 1e39 is finite as a double but infinite as a float, and gives the
  // fallback.
  return value && std::isfinite(static_cast<float>(*value)) ? static_cast<float>(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool HasKey(std::string_view key) { return RunState<Cache>().values.contains(key); }

void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }

void SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void DeleteKey(std::string_view key) {
  auto& cache = RunState<Cache>();
  const std::string name(key);
  // Replaces a pending write of the same key, so a value set and deleted in one frame is stored as
  // a deletion.
  if (cache.values.erase(name) > 0) cache.unsaved[name] = std::nullopt;
}

void DeleteAll() {
  auto& cache = RunState<Cache>();
  // Must come before the clear, which loses the names of the keys to delete.
  for (const auto& entry : cache.values) cache.unsaved[entry.first] = std::nullopt;
  cache.values.clear();
}

void Flush() { RunState<Cache>().flush = true; }

void Commit() {
  auto& cache = RunState<Cache>();
  // A flush goes through even without changes, since earlier commits may not have been synced.
  if (cache.unsaved.empty() && !cache.flush) return;
  // After a failure the next 60 calls return here and the 61st tries again; a flush skips the
  // wait.
  if (!cache.flush && cache.frames_until_retry-- > 0) return;
  const bool stored =
      CurrentPlatform().prefs->Commit(cache.unsaved, std::exchange(cache.flush, false));
  cache.frames_until_retry = stored ? 0 : kFramesBetweenRetries;
  // Kept after a failure, so later writes merge in by key and the newest value wins.
  if (stored) cache.unsaved.clear();
}

}  // namespace lantern::Prefs

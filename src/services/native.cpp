/*
 * Passes the game's calls on to HostApplication and keeps two flags for the run: whether the store
 * has loaded, and whether a notification opened the game. The flags are plain memory in RunState,
 * set through SetIsStoreLoaded and OnAndroidAppLoaded and read back by the getters.
 */
#include "services/native.h"

#include <fmt/core.h>

#include "core/events.h"
#include "core/strings.h"
#include "core/utils.h"
#include "services/host_application.h"
#include "services/outside.h"

namespace lantern::WVKNative {
namespace {

struct Bridge {
  bool m_IsStoreLoaded = false;
  bool WasLoadedFromNotification = false;
};

void LogCat(std::string_view message) {
  // Trim only decides whether there is anything to log; the message itself goes out with its
  // spaces.
  if (!Trim(message).empty()) Utils::Log(fmt::format("ANDROID --------> {}", message));
}

}  // namespace

bool IsStoreLoaded() { return RunState<Bridge>().m_IsStoreLoaded; }
void SetIsStoreLoaded(bool loaded) { RunState<Bridge>().m_IsStoreLoaded = loaded; }
void InitStore() { Outside<HostApplication>().InitStore(); }
void BuyItem(int pack_index) { Outside<HostApplication>().BuyItem(pack_index); }

void ShowMessage(std::string_view header, std::string_view message, std::string_view okay) {
  Outside<HostApplication>().ShowMessage(header, message, okay);
}

void OnAndroidAppLoaded(int notificationid) {
  // An id of 0 counts as a notification too; a negative one clears the flag and leaves the scene
  // alone.
  const bool notified = notificationid >= 0;
  RunState<Bridge>().WasLoadedFromNotification = notified;
  if (notified) WVKEvents::OnSelectScene(eWVKLevelNames::_1_WorldMap);
  Utils::Log(fmt::format("Was launched from notification: {}", notified ? "True" : "False"));
}

bool WasLoadedFromNotification() { return RunState<Bridge>().WasLoadedFromNotification; }

void LogCatWarning(std::string_view message) { LogCat(message); }
void LogCatError(std::string_view message) { LogCat(message); }

}  // namespace lantern::WVKNative

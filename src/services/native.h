// The bridge to the host application: the store of the coin packs, message boxes, starting from a
// notification, and the host's log.
#pragma once

#include <string_view>

namespace lantern::WVKNative {

bool IsStoreLoaded();
void SetIsStoreLoaded(bool loaded);
void InitStore();
// By its row in the table of coin packs. The answer is the hub's onItemPurchaseSuccess or
// onItemPurchaseFailed.
void BuyItem(int pack_index);

void ShowMessage(std::string_view header, std::string_view message, std::string_view okay);

// For the host to call at start-up, with -1 unless a notification opened the game.
void OnAndroidAppLoaded(int notificationid);
bool WasLoadedFromNotification();

void LogCatWarning(std::string_view message);
void LogCatError(std::string_view message);

}  // namespace lantern::WVKNative

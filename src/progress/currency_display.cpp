/*
 * Puts the coin count into a label and keeps it current from one of two gold events, and opens the
 * coin shop when both the network and the store are there.
 */
#include "progress/currency_display.h"

#include "audio/audio_loader.h"
#include "core/events.h"
#include "core/extension_functions.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/platform.h"
#include "engine/text.h"
#include "progress/inventory.h"
#include "services/native.h"

namespace lantern {
namespace {

void Explain(std::string_view header_id, std::string_view message_id) {
  WVKNative::ShowMessage(DB::COPY()[header_id]->copy(), DB::COPY()[message_id]->copy(), "");
}

}  // namespace

void WVKCurrencyDisplay::Start() {
  // Without this the label would keep its old text until the first event.
  SetGoldText(Inventory::Coins());
  if (const auto hub = WVKEvents::Instance()) {
    auto& balance = show_true_balance ? hub->onGoldUpdated : hub->onFakeGoldUpdate;
    balance.Add(this, &WVKCurrencyDisplay::SetGoldText);
  }
}

void WVKCurrencyDisplay::SetGoldText(int amount) {
  gold_textpro->text = WVKExtensionFunctions::FormattedCurrency(amount, true);
}

// Sends the count out again, so that displays already listening catch up.
void UIIAPCoinsPrefab::OnEnable() { WVKEvents::OnGoldUpdated(Inventory::Coins()); }

void UIIAPCoinsPrefab::ShowCoinsPurchase() const {
  if (!CurrentPlatform().device->HasNetwork()) {
    Explain("no_network_header", "no_network_message");
  } else if (WVKNative::IsStoreLoaded()) {
    WVKAudioLoader::Instance()->Play(click_sound, 0);
    Inventory::ShowInAppPurchaseDialog();
  } else {
    Explain("no_store_header", "no_store_message");
    // Asked for after the message, so that a later press may find the store loaded.
    WVKNative::InitStore();
    Utils::LogWarning("The store has not yet been loaded");
  }
}

}  // namespace lantern

/*
 * Puts an offer on an overlay and turns a button, the back key or the store mode into one yes or
 * no, delivered after the sheet has closed.
 */
#include "standins/purchase_sheet.h"

#include "engine/controls.h"
#include "standins/modes.h"
#include "standins/overlay.h"

namespace lantern::standins {

void AskToPurchase(const Offer& offer, std::function<void(bool confirmed)> answer) {
  Overlay& overlay = Overlay::Open("PurchaseSheet");
  const Callback confirm = [&overlay, answer] { overlay.Close([answer] { answer(true); }); };
  const Callback cancel = [&overlay, answer] { overlay.Close([answer] { answer(false); }); };

  const PurchaseSheet sheet = BuildPurchaseSheet(overlay.object(), offer);
  sheet.confirm->onClick.Add(&overlay, confirm);
  sheet.cancel->onClick.Add(&overlay, cancel);
  overlay.onBackKey.Add(&overlay, cancel);
  // The mode is read in every frame, so a decision can repeat until the sheet goes; Close lets the
  // first one count.
  overlay.onFrame.Add(&overlay, [confirm, cancel](float /*seconds*/) {
    if (CurrentStoreMode() == StoreMode::kConfirm) confirm();
    if (CurrentStoreMode() == StoreMode::kCancel) cancel();
  });
}

}  // namespace lantern::standins

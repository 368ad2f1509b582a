/*
 * Sizes the result screens to the overlay canvas and runs their rewarded-video buttons. An offer's
 * tap goes from Show to the ads manager, and one of two callbacks brings the outcome back to
 * Report, which raises the offer's own events, then the hub's, and saves last.
 */
#include "scenes/results/result_parts.h"

#include "core/events.h"
#include "progress/inventory.h"
#include "services/ads_manager.h"

namespace lantern {

Object& KitSized(Object& root) {
  root.Stretch();
  Object& content = Fill(root, "Content");
  content.scale = Vec3(kOverlayScale);
  content.anchor_min = Vec2(0.5f - 0.5f / kOverlayScale);
  content.anchor_max = Vec2(0.5f + 0.5f / kOverlayScale);
  return content;
}

Image& FadeCover(Object& parent) {
  Image& cover = Dim(parent, 0);
  cover.object().name = "FadeCover";
  cover.object().SetActive(false);
  return cover;
}

Button& SkipButton(Object& panel) { return Fill(panel, "SkipButton").Add<Button>(); }

VideoOffer::VideoOffer(Button& button, std::string placement)
    : button_(button), placement_(std::move(placement)) {
  button.onClick.Add(this, &VideoOffer::Show);
}

// Sets the button anew on each update, so a value written to it elsewhere doesn't last; use busy
// instead.
void VideoOffer::Update() {
  button_->interactable = AdsManager::Instance()->HaveAds() && !(busy && busy());
}

void VideoOffer::Show() {
  if (granted_) return;
  // The callbacks hold a Handle and test it, so an answer that comes after the offer is gone does
  // nothing.
  const auto report = [offer = Handle(this)](bool watched) -> Callback {
    return [offer, watched] {
      if (offer) offer->Report(watched);
    };
  };
  AdsManager::Instance()->ShowRewardVideo(placement_, button_->object().name, report(true),
                                          report(false));
}

// A watched video counts once, and later reports are dropped. One that wasn't watched leaves
// granted_ false, so the player can try again. The save waits until the listeners have had their
// turn to pay out.
void VideoOffer::Report(bool watched) {
  if (granted_) return;
  granted_ = watched;
  onOutcome();
  if (watched) {
    onWatched();
    WVKEvents::OnAdDisplayed();
  } else {
    WVKEvents::OnAdDidntPlay();
  }
  WVKEvents::OnAdClosed();
  if (watched) Inventory::SaveInventory();
}

}  // namespace lantern

// The advertisement client of this build. It needs no key and no network: an advertisement is a
// drawn card, and every step of it is reported as a real client would.
#include <cmath>
#include <map>
#include <optional>

#include "engine/controls.h"
#include "engine/image.h"
#include "services/ad_client.h"
#include "standins/cards.h"
#include "standins/modes.h"
#include "standins/overlay.h"

namespace lantern::standins {
namespace {

constexpr float kVideoSeconds = 3;

enum class Ending { kWatched, kClosed, kFailed };

// No value means that the card waits for the player. Both kFail and kNoFill reach the default, so
// a switch to either ends an open card as failed.
std::optional<Ending> ScriptedEnding() {
  switch (CurrentAdMode()) {
    case AdMode::kManual:
      return std::nullopt;
    case AdMode::kReward:
      return Ending::kWatched;
    case AdMode::kSkip:
      return Ending::kClosed;
    default:
      return Ending::kFailed;
  }
}

bool HasFill() { return CurrentAdMode() != AdMode::kNoFill; }

class LocalAds final : public AdClient {
 public:
  bool IsInitialized() const override { return initialized_; }

  void Initialize(const std::string& /*sdk_key*/) override {
    // The flag changes with the report, not with the call, so a Load made before then is ignored.
    // It is set before the event, so a listener can load at once.
    Later([this] {
      initialized_ = true;
      initialized();
    });
  }

  // The mode is asked again here, so a switch to kNoFill also hides stock that was loaded earlier.
  bool IsReady(const AdUnit& unit) const override {
    const auto stock = stock_.find(unit.format);
    return stock != stock_.end() && stock->second == Stock::kLoaded && HasFill();
  }

  void Load(const AdUnit& unit) override {
    Stock& stock = stock_[unit.format];
    // A request during a running load is dropped, so one load gives one report.
    if (!initialized_ || stock == Stock::kLoading) return;
    stock = Stock::kLoading;
    // The format is copied because `unit` is a reference that may be gone by the next frame.
    // Whether there is fill is decided when the answer runs, not when it was asked for.
    Later([this, format = unit.format] {
      stock_[format] = HasFill() ? Stock::kLoaded : Stock::kNone;
      if (!HasFill()) return reports(format).load_failed("NoFill");
      reports(format).loaded();
    });
  }

  void Show(const AdUnit& unit) override {
    const AdFormat format = unit.format;
    // Decided now and reported later, since the state may change in between. Nothing here resets
    // card_, so the test relies on the handle becoming empty once the overlay is destroyed.
    const bool can_show = IsReady(unit) && !card_ && CurrentAdMode() != AdMode::kFail;
    if (can_show) OpenCard(format);
    // As with a real client, it counts as loaded until the first report about it.
    Later([this, format, can_show] {
      stock_[format] = Stock::kNone;
      if (!can_show) return ReportEnding(format, Ending::kFailed);
      reports(format).displayed();
      reports(format).revenue_paid();
    });
  }

  void CreateBanner(const AdUnit& unit, Color background) override {
    banner_background_ = background;
    Load(unit);
  }

  void ShowBanner(const AdUnit& /*unit*/) override {
    if (banner_ || !HasFill()) return;
    banner_ = BuildBanner(banner_background_);
    Later([this] { reports(AdFormat::kBanner).revenue_paid(); });
  }

  void HideBanner(const AdUnit& /*unit*/) override {
    // The handle is emptied first, so a second call does nothing and ShowBanner can build a new
    // strip.
    if (const auto banner = std::exchange(banner_, nullptr)) banner->Destroy();
  }

 private:
  enum class Stock { kNone, kLoading, kLoaded };

  void OpenCard(AdFormat format) {
    Overlay& overlay = Overlay::Open("Advertisement");
    card_ = overlay;
    const AdCard card = format == AdFormat::kRewarded ? BuildRewardedCard(overlay.object())
                                                      : BuildInterstitialCard(overlay.object());
    const Callback close = [this, format] { End(format, Ending::kClosed); };
    card.close->onClick.Add(&overlay, close);
    overlay.onBackKey.Add(&overlay, close);
    overlay.onFrame.Add(&overlay, [this, format, card](float seconds) {
      // Asked in every frame, so a mode set while the card is open still ends it. If the countdown
      // runs out in the same frame, this ending wins, because Close keeps the first.
      if (const auto ending = ScriptedEnding()) End(format, *ending);
      if (format == AdFormat::kRewarded) CountDown(card, seconds);
    });
    if (format == AdFormat::kRewarded) CountDown(card, 0);
  }

  void CountDown(const AdCard& card, float seconds) {
    // Rounded up, so the label does not reach 0 while time is left: after 2.2 seconds it shows 1,
    // and at 3 seconds left is 0, the bar is full and the card ends as watched.
    const float left = std::ceil(kVideoSeconds - seconds);
    card.progress->fill_amount = seconds / kVideoSeconds;
    if (left > 0) {
      card.countdown->Say("ad_countdown", {static_cast<int>(left)});
    } else {
      card.countdown->Say("ad_thanks");
    }
    if (left <= 0) End(AdFormat::kRewarded, Ending::kWatched);
  }

  void End(AdFormat format, Ending ending) {
    // The report is the outcome of Close, so the game hears of the ending once, after the card has
    // gone.
    card_->Close([this, format, ending] { ReportEnding(format, ending); });
  }

  // The reward comes before hidden, so a listener knows of it when the card closes. A failure
  // sends no hidden, and a watched interstitial sends hidden alone.
  void ReportEnding(AdFormat format, Ending ending) {
    if (ending == Ending::kFailed) return reports(format).display_failed("DisplayFailed");
    if (ending == Ending::kWatched && format == AdFormat::kRewarded) {
      reports(format).reward_received();
    }
    reports(format).hidden();
  }

  bool initialized_ = false;
  std::map<AdFormat, Stock> stock_;
  Handle<Overlay> card_;
  Handle<Object> banner_;
  Color banner_background_ = kBlack;
};

}  // namespace
}  // namespace lantern::standins

std::unique_ptr<lantern::AdClient> lantern::AdClient::Connect() {
  return std::make_unique<standins::LocalAds>();
}

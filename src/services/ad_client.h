// What the game needs of an advertisement mediation client. Every report is raised on the main
// thread, and never from inside the request that caused it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/math.h"

namespace lantern {

enum class AdFormat { kInterstitial, kRewarded, kBanner };

struct AdUnit {
  AdFormat format;
  std::string id;
};

struct AdReports {
  Event<> loaded;
  Event<> displayed;
  Event<> clicked;
  Event<> reward_received;
  Event<> revenue_paid;
  Event<> hidden;
  // With the name of the error code.
  Event<std::string_view> load_failed;
  Event<std::string_view> display_failed;
};

class AdClient {
 public:
  static std::unique_ptr<AdClient> Connect();
  virtual ~AdClient() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& sdk_key) = 0;

  // Interstitials and rewarded videos.
  virtual bool IsReady(const AdUnit& unit) const = 0;
  virtual void Load(const AdUnit& unit) = 0;
  virtual void Show(const AdUnit& unit) = 0;

  // The banner stands at the bottom centre.
  virtual void CreateBanner(const AdUnit& unit, Color background) = 0;
  virtual void ShowBanner(const AdUnit& unit) = 0;
  virtual void HideBanner(const AdUnit& unit) = 0;

  AdReports& reports(AdFormat format) { return reports_[static_cast<int>(format)]; }

  Event<> initialized;

 private:
  AdReports reports_[3];
};

}  // namespace lantern

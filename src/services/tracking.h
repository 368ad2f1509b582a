// Turns the game's moments into analytics events and user properties:
//
//   BaseTracking::Instance()->firebase->EventLevelEnd(level, 0, NineHillsParamNames::WIN);
//
// Until the client is ready, events wait in order and user properties are dropped.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "core/singleton.h"
#include "progress/items.h"
#include "services/analytics_client.h"
#include "services/analytics_names.h"

namespace lantern {

// Which campaign brought the player here.
struct Attribution {
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
};

struct FirebaseTrackingData {
  void LogEvent(AnalyticsClient& client) const { client.LogEvent(eventName, args); }

  std::string eventName;
  Parameters args;
};

// The sender. Only PushEventCachedToServer may be called from another thread.
class FirebaseTrackingBase {
 public:
  using CustomParameters = std::map<std::string, std::string>;

  FirebaseTrackingBase();

  bool IsReady() const;
  // Becomes ready and sends what has waited, as one step, so that no later event overtakes it.
  void PushEventCachedToServer();

  void LogEvent(std::string_view eventName, Parameters args = {});
  // Reaches the client in the next frame, in lower case.
  void SetUserProperty(std::string_view name, std::string_view property);
  void SetUserId(std::string_view userId);
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);

  void SetProperty_CreatedTimestamp(std::int64_t unix_seconds);
  void SetProperty_Level(int level);
  void SetProperty_RewardAdsWatchCount(int count);
  void SetProperty_InterstitialAdsCount(int count);
  void SetProperty_TestSegment(int segment);
  void SetProperty_BestLevel(int level);
  void SetProperty_Coin(int coins);
  void SetProperty_CoinConsumed(int coins);
  void SetProperty_CurrentLevelTime(float seconds);
  void SetProperty_GameCount(int count);
  void SetProperty_LoginDayCount(int days);
  void SetProperty_LevelIdOrigin(int level);
  void SetProperty_PlayTime(float seconds);

  // ---- Screens

  void ButtonClick(std::string_view buttonName);
  void ButtonClick(std::string_view buttonCategory, std::string_view buttonName);
  void TabToPlay(const CustomParameters& custom = {});
  void PopupShow(std::string_view popupName);
  void PopupClose(std::string_view popupName);
  void EventSpashLoading(float loading_time);

  // ---- Levels. Retries and the time until death are counted here, whatever the caller says.

  void EventPrepareLevel(int levelID);
  void EventLevelCheck(std::string_view paramName, int levelID, int levelRetry);
  void EventLevelEnd(int levelID, int levelRetry, std::string_view result);
  void EventInGameAction(int levelID, int levelRetry, float ingameDuration, int actionIndex);
  void EventInGameDie(int levelID, int levelRetry, float ingameDuration);
  void StageStart(int stage, int artifact1, int artifact2, int artifact3, int artifact4,
                  int levelArtifact1, int levelArtifact2, int levelArtifact3, int levelArtifact4,
                  float atk, float hp, float moveSpeed, float attackSpd, float critChance,
                  float critDamage);
  void SkillPick(int stage, std::string_view skill);
  void StageEnd(int stage, bool win, bool revive, float atk, float hp, float moveSpeed,
                float attackSpd, float critChance, float critDamage);

  // ---- Money and advertisements

  void UpdateResource(std::string_view itemCategory, std::string_view itemName,
                      std::string_view source, std::int64_t value, TypeActionResources type);
  void EventPurchaseItem(std::string_view purChaseItemId, int price);
  void EventAdsCheck(std::string_view paramName, std::string_view location,
                     std::string_view buttonName);
  void EventAdsImpression(std::string_view category, std::string_view adsType,
                          std::string_view source, bool isRequestSuccess,
                          const CustomParameters& custom = {});
  void AdsComplete10();
  void AdsComplete20();

  // ---- The player

  void EventTestSegment(int value);
  void EventCampaignDetails(const Attribution& attribution);
  void EventAppOpen(const Attribution& attribution);

 private:
  double SecondsInLevel() const;

  AnalyticsClient& client_;
  // By the wall clock, when the last level started.
  double current_level_time;

  mutable std::mutex guard_;  // Of the two below.
  bool ready_ = false;
  std::vector<FirebaseTrackingData> listEventCache;
};

class NineHillsFirebaseTracking final : public FirebaseTrackingBase {};

class BaseTracking : public SingletonMonoDontDestroy<BaseTracking> {
 public:
  static bool IsValidTracking();

  // Starts the client's readiness check.
  virtual void Init();
  bool IsReady() const { return firebase->IsReady(); }

  // Shared with the readiness check, whose answer may outlast the tracker.
  const std::shared_ptr<FirebaseTrackingBase> firebase =
      std::make_shared<NineHillsFirebaseTracking>();
};

class NineHillsTracking final : public BaseTracking {};

// Short for the tracker's sender.
inline FirebaseTrackingBase& Analytics() { return *BaseTracking::Instance()->firebase; }

}  // namespace lantern

// What each event and user property is called, and what it carries.
#include <fmt/core.h>

#include <cmath>

#include "core/saturate.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "services/tracking.h"

namespace lantern {
namespace {

using Events = NineHillsEventName;
using Params = NineHillsParamNames;
using Properties = BasePropertyNames;

// Counts the starts of all levels together. The count is saved under this key, so renaming it
// would begin a new count.
constexpr std::string_view kAllStartsKey = "CountNumberlevel";

// Each level has its own saved count: level 12 uses "count_level_12".
std::string StartsKey(int level) { return fmt::format("count_level_{}", level); }

// Rounded to a whole number of at least two digits, so that dashboards sort it well: "07", "-01".
std::string TwoDigits(double number) {
  // Halves are rounded away from zero here, so 2.5 gives "03"; the format alone would round it to
  // the even 2.
  const double whole = std::round(number);
  // The sign is written apart because the width of two would count it: -1 would come out as "-1"
  // instead of "-01". Longer numbers are not cut, so 123 stays "123".
  return fmt::format("{}{:02.0f}", whole < 0 ? "-" : "", std::abs(whole));
}

std::string Joined(std::string_view prefix, std::string_view name) {
  return std::string(prefix).append(name);
}

// The custom entries follow the fixed ones, in the order of their names. Nothing is merged: a
// custom name equal to a fixed one is appended as a second entry.
Parameters WithCustom(Parameters parameters, const FirebaseTrackingBase::CustomParameters& custom) {
  for (const auto& [name, value] : custom) parameters.emplace_back(name, value);
  return parameters;
}

// Shared by the campaign and app-open events, so both carry the same five fields. The tracker's
// name goes out as the medium and the network as the source; empty fields are sent too.
Parameters CampaignParameters(const Attribution& attribution) {
  return {{AnalyticsClient::kMedium, attribution.trackerName},
          {AnalyticsClient::kSource, attribution.network},
          {AnalyticsClient::kCampaign, attribution.campaign},
          {AnalyticsClient::kAdGroupId, attribution.adgroup},
          {AnalyticsClient::kCreativeName, attribution.creative}};
}

std::string_view ActionName(TypeActionResources action) {
  if (action == TypeActionResources::Earn) return "Earn";
  // Whatever is neither Earn nor Spend is named "Buy", which would include an action added later.
  return action == TypeActionResources::Spend ? "Spend" : "Buy";
}

}  // namespace

// ---- User properties

void FirebaseTrackingBase::SetProperty_CreatedTimestamp(std::int64_t unix_seconds) {
  // Written out in full as an integer, without the rounding and padding that most of the setters
  // below use.
  SetUserProperty(Properties::CREATED_TIMESTAMP, std::to_string(unix_seconds));
}

void FirebaseTrackingBase::SetProperty_Level(int level) {
  // Not padded, unlike the best level: level 7 is sent as "7" here and as "07" there.
  SetUserProperty(Properties::LEVEL, std::to_string(level));
}

void FirebaseTrackingBase::SetProperty_RewardAdsWatchCount(int count) {
  SetUserProperty(Properties::RV_WATCHED, TwoDigits(count));
}

void FirebaseTrackingBase::SetProperty_InterstitialAdsCount(int count) {
  SetUserProperty(Properties::INTER_WATCHED, TwoDigits(count));
}

void FirebaseTrackingBase::SetProperty_TestSegment(int segment) {
  SetUserProperty(Properties::TEST_SEGMENT, TwoDigits(segment));
}

void FirebaseTrackingBase::SetProperty_BestLevel(int level) {
  SetUserProperty(Properties::BEST_LEVEL, TwoDigits(level));
}

void FirebaseTrackingBase::SetProperty_Coin(int coins) {
  SetUserProperty(Properties::COIN, TwoDigits(coins));
}

void FirebaseTrackingBase::SetProperty_CoinConsumed(int coins) {
  SetUserProperty(Properties::COIN_CONSUMED, TwoDigits(coins));
}

void FirebaseTrackingBase::SetProperty_CurrentLevelTime(float seconds) {
  // Rounded to whole seconds: 75.6 becomes "76".
  SetUserProperty(Properties::CURRENT_LEVEL_TIME, TwoDigits(seconds));
}

void FirebaseTrackingBase::SetProperty_GameCount(int count) {
  SetUserProperty(Properties::GAME_COUNT, TwoDigits(count));
}

void FirebaseTrackingBase::SetProperty_LoginDayCount(int days) {
  SetUserProperty(Properties::LOGIN_DAY_COUNT, TwoDigits(days));
}

void FirebaseTrackingBase::SetProperty_LevelIdOrigin(int level) {
  SetUserProperty(Properties::LEVEL_ID_ORIGIN, TwoDigits(level));
}

void FirebaseTrackingBase::SetProperty_PlayTime(float seconds) {
  SetUserProperty(Properties::PLAY_TIME, TwoDigits(seconds));
}

// ---- Screens

void FirebaseTrackingBase::ButtonClick(std::string_view buttonName) {
  // The button's name becomes part of the event's name, so each button has an event of its own
  // rather than a parameter.
  LogEvent(Joined(Events::BUTTON_CLICK, buttonName));
}

void FirebaseTrackingBase::ButtonClick(std::string_view buttonCategory,
                                       std::string_view buttonName) {
  // The event has the same name as in the overload above; the category travels only as a
  // parameter.
  LogEvent(Joined(Events::BUTTON_CLICK, buttonName),
           {{Params::CATEGORY, buttonCategory}, {Params::NAME, buttonName}});
}

void FirebaseTrackingBase::TabToPlay(const CustomParameters& custom) {
  // Without custom entries the event carries no parameters.
  LogEvent(Events::TAB_TO_PLAY, WithCustom({}, custom));
}

void FirebaseTrackingBase::PopupShow(std::string_view popupName) {
  LogEvent(Joined(Events::POPUP_SHOW, popupName));
}

void FirebaseTrackingBase::PopupClose(std::string_view popupName) {
  LogEvent(Joined(Events::POPUP_CLOSE, popupName));
}

void FirebaseTrackingBase::EventSpashLoading(float loading_time) {
  LogEvent(Events::SPLASH_LOADING, {{Params::LOADING_TIME, loading_time}});
}

// ---- Levels

double FirebaseTrackingBase::SecondsInLevel() const {
  // Counts from the last LEVEL_START that went through EventLevelCheck, whichever level it was
  // for. Before the first one it counts from the construction of the sender.
  return CurrentPlatform().clock->Wall() - current_level_time;
}

void FirebaseTrackingBase::EventPrepareLevel(int levelID) {
  LogEvent(Events::PREPARE_LEVEL, {{Params::LEVEL_ID, TwoDigits(levelID)}});
}

// Logs paramName itself as the event, and counts an attempt only when it is LEVEL_START. The third
// start of level 5 raises its count from 2 to 3 and sends level "05" with retry "02"; a win that
// follows reads the same 3 and sends "02" again.
void FirebaseTrackingBase::EventLevelCheck(std::string_view paramName, int levelID,
                                           int /*levelRetry*/) {
  int starts = Prefs::GetInt(StartsKey(levelID));
  if (paramName == Events::LEVEL_START) {
    // At the largest int the count stays there instead of overflowing.
    starts = SaturatingAdd(starts, 1);
    const int all_starts = SaturatingAdd(Prefs::GetInt(kAllStartsKey), 1);
    // The counts are saved whether or not the event can be sent, so starts made before the client
    // is ready are still included in later retries.
    Prefs::SetInt(StartsKey(levelID), starts);
    Prefs::SetInt(kAllStartsKey, all_starts);
    current_level_time = CurrentPlatform().clock->Wall();
    // A property waits for the next frame while the event below does not, so the start event
    // leaves before the new game count.
    SetProperty_GameCount(all_starts);
  }
  // The first start is not a retry, hence one less: a count of 1 gives "00", and a count of 0
  // gives "-01". Subtracting 1.0 works in double, which cannot overflow as an int could.
  LogEvent(paramName, {{Params::LEVEL_ID, TwoDigits(levelID)},
                       {Params::LEVEL_RETRY, TwoDigits(starts - 1.0)}});
  // Holds only for a win on the first attempt. After a second start the count is 2, and the
  // property is left as it was.
  if (starts == 1 && paramName == Events::LEVEL_WIN) SetProperty_BestLevel(levelID);
}

void FirebaseTrackingBase::EventLevelEnd(int levelID, int /*levelRetry*/, std::string_view result) {
  // Taken from the running clock, so call this when the level ends and before the next LEVEL_START
  // resets it.
  SetProperty_CurrentLevelTime(static_cast<float>(SecondsInLevel()));
  // Only read here: the count was raised at the start, so the end reports the same retry as the
  // start of this attempt.
  const int starts = Prefs::GetInt(StartsKey(levelID));
  LogEvent(Events::LEVEL_END, {{Params::LEVEL_ID, TwoDigits(levelID)},
                               {Params::LEVEL_RETRY, TwoDigits(starts - 1.0)},
                               {Params::RESULT, result}});
}

void FirebaseTrackingBase::EventInGameAction(int levelID, int levelRetry, float ingameDuration,
                                             int actionIndex) {
  // The retry and the duration are the caller's here; neither the saved count nor the level clock
  // is consulted.
  LogEvent(Events::IN_GAME_ACTION, {{Params::LEVEL_ID, TwoDigits(levelID)},
                                    {Params::LEVEL_RETRY, TwoDigits(levelRetry)},
                                    {Params::IN_GAME_DURATION, ingameDuration},
                                    {Params::ACTION_INDEX, TwoDigits(actionIndex)}});
}

void FirebaseTrackingBase::EventInGameDie(int levelID, int levelRetry, float /*ingameDuration*/) {
  // The retry is the caller's, but the duration comes from the level clock and is sent unrounded.
  LogEvent(Events::IN_GAME_DIE, {{Params::LEVEL_ID, TwoDigits(levelID)},
                                 {Params::LEVEL_RETRY, TwoDigits(levelRetry)},
                                 {Params::IN_GAME_DURATION, SecondsInLevel()}});
}

void FirebaseTrackingBase::StageStart(int stage, int artifact1, int artifact2, int artifact3,
                                      int artifact4, int levelArtifact1, int levelArtifact2,
                                      int levelArtifact3, int levelArtifact4, float atk, float hp,
                                      float moveSpeed, float attackSpd, float critChance,
                                      float critDamage) {
  // The values go out as numbers, not as padded text. Artifact 1 belongs with level 1 and so on;
  // the arguments are matched by position alone, so the compiler would not notice two integers
  // swapped.
  LogEvent(Events::STAGE_START, {{Params::STAGE, stage},
                                 {Params::ATTACK, atk},
                                 {Params::HP, hp},
                                 {Params::MOVE_SPEED, moveSpeed},
                                 {Params::ATTACK_SPEED, attackSpd},
                                 {Params::CRIT_CHANCE, critChance},
                                 {Params::CRIT_DAMAGE, critDamage},
                                 {Params::ARTIFACT_1, artifact1},
                                 {Params::ARTIFACT_2, artifact2},
                                 {Params::ARTIFACT_3, artifact3},
                                 {Params::ARTIFACT_4, artifact4},
                                 {Params::LEVEL_ARTIFACT_1, levelArtifact1},
                                 {Params::LEVEL_ARTIFACT_2, levelArtifact2},
                                 {Params::LEVEL_ARTIFACT_3, levelArtifact3},
                                 {Params::LEVEL_ARTIFACT_4, levelArtifact4}});
}

void FirebaseTrackingBase::SkillPick(int stage, std::string_view skill) {
  LogEvent(Events::SKILL_PICK, {{Params::STAGE, stage}, {Params::SKILL, skill}});
}

void FirebaseTrackingBase::StageEnd(int stage, bool win, bool revive, float atk, float hp,
                                    float moveSpeed, float attackSpd, float critChance,
                                    float critDamage) {
  // The flags are sent as 1 or 0. In the argument list win comes before revive, the other way
  // round from here, and both are bool, so a swap at the call would compile.
  LogEvent(Events::STAGE_END, {{Params::STAGE, stage},
                               {Params::REVIVE, int{revive}},
                               {Params::WIN, int{win}},
                               {Params::ATTACK, atk},
                               {Params::HP, hp},
                               {Params::MOVE_SPEED, moveSpeed},
                               {Params::ATTACK_SPEED, attackSpd},
                               {Params::CRIT_CHANCE, critChance},
                               {Params::CRIT_DAMAGE, critDamage}});
}

// ---- Money and advertisements

void FirebaseTrackingBase::UpdateResource(std::string_view itemCategory, std::string_view itemName,
                                          std::string_view source, std::int64_t value,
                                          TypeActionResources type) {
  // The value is sent as given, and the direction is told by the type, as "Earn", "Spend" or
  // "Buy".
  LogEvent(Events::UPDATE_RESOURCE, {{Params::ITEM_CATEGORY, itemCategory},
                                     {Params::ITEM_NAME, itemName},
                                     {Params::SOURCE, source},
                                     {Params::VALUE, value},
                                     {Params::TYPE, ActionName(type)}});
}

void FirebaseTrackingBase::EventPurchaseItem(std::string_view purChaseItemId, int price) {
  LogEvent(Events::PURCHASE_ITEM, {{Params::PURCHASE_ITEM_ID, purChaseItemId},
                                   {Params::PRICE, static_cast<double>(price)}});
}

void FirebaseTrackingBase::EventAdsCheck(std::string_view paramName, std::string_view location,
                                         std::string_view buttonName) {
  // The caller chooses the event's name through paramName; only the two parameters are fixed.
  LogEvent(paramName, {{Params::LOCATION, location}, {Params::BUTTON_NAME, buttonName}});
}

void FirebaseTrackingBase::EventAdsImpression(std::string_view /*category*/,
                                              std::string_view adsType, std::string_view source,
                                              bool /*isRequestSuccess*/,
                                              const CustomParameters& custom) {
  // The source is sent as the advertisement's location. The category and the request's success are
  // not sent, so a caller that needs them has to put them into custom.
  LogEvent(Events::ADS_IMPRESSION,
           WithCustom({{Params::AD_TYPE, adsType}, {Params::AD_LOCATION, source}}, custom));
}

void FirebaseTrackingBase::AdsComplete10() { LogEvent(Events::ADS_COMPLETE_10); }

void FirebaseTrackingBase::AdsComplete20() { LogEvent(Events::ADS_COMPLETE_20); }

// ---- The player

void FirebaseTrackingBase::EventTestSegment(int value) {
  // The event borrows the name of the user property, and its value is padded in the same way:
  // segment 3 is "03" in both.
  LogEvent(Properties::TEST_SEGMENT, {{Params::VALUE, TwoDigits(value)}});
}

void FirebaseTrackingBase::EventCampaignDetails(const Attribution& attribution) {
  LogEvent(Events::CampaignDetails, CampaignParameters(attribution));
}

void FirebaseTrackingBase::EventAppOpen(const Attribution& attribution) {
  LogEvent(Events::AppOpen, CampaignParameters(attribution));
}

}  // namespace lantern

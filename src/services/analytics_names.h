// The analytics vocabulary. Dashboards know these names as they stand, odd spellings included.
#pragma once

#include <string_view>

namespace lantern {

// Event names that a game's own set builds on. Static constexpr members are implicitly inline, so
// they need no definition in a .cpp file, and a derived struct offers them as its own:
// NineHillsEventName::AppOpen is "app_open". The views point at string literals, which live as
// long as the program, so they may be kept and copied freely.
struct BaseEventNames {
  // This and the next two have the same texts as their namesakes in BaseParamNames. Event and
  // parameter names are both plain string_view, so the compiler accepts either in place of the
  // other; take the struct that fits the argument.
  static constexpr std::string_view ID = "id";
  static constexpr std::string_view CATEGORY = "category";
  static constexpr std::string_view NAME = "name";
  static constexpr std::string_view CampaignDetails = "campaign_details";
  static constexpr std::string_view AppOpen = "app_open";
  static constexpr std::string_view UnlockAchievement = "unlock_achievement";
};

// Adds to the inherited events. A constant declared here under a name that BaseEventNames already
// uses would hide the base's one, not change it, so code going through the base would still send
// the old text.
struct NineHillsEventName : BaseEventNames {
  static constexpr std::string_view TAB_TO_PLAY = "tab_to_play";
  // A stem, as the closing underscore shows: the button's name is to follow directly, with no
  // further separator. With GAMEPLAY_HINT_BUTTON it makes "button_click_gameplay_hint_button".
  static constexpr std::string_view BUTTON_CLICK = "button_click_";
  static constexpr std::string_view STAGE_START = "stage_start";
  static constexpr std::string_view STAGE_END = "stage_end";
  // The text differs from the constant's name by one letter, so a search for the usual spelling
  // does not find it.
  static constexpr std::string_view UPDATE_RESOURCE = "update_resouce";
  // The same text is a user property in BasePropertyNames. One goes to LogEvent and the other to
  // SetUserProperty, so renaming one leaves the other as it was.
  static constexpr std::string_view online_time = "online_time";
  // Spelled out in full, unlike the ad_..._impress events below, which are separate names.
  static constexpr std::string_view ADS_IMPRESSION = "ads_impression";
  static constexpr std::string_view SKILL_PICK = "skill_pick";
  // Here the number belongs to a fixed name. There is no stem to extend, so another threshold
  // needs a constant of its own.
  static constexpr std::string_view ADS_COMPLETE_10 = "ads_complete_10";
  static constexpr std::string_view ADS_COMPLETE_20 = "ads_complete_20";
  // The text does not follow the constant's name; look for "splash_to_home" in logged data.
  static constexpr std::string_view SPLASH_LOADING = "splash_to_home";
  static constexpr std::string_view PREPARE_LEVEL = "prepare_level";
  // Another stem. SHOP from NineHillsPopupName makes "popup_show_shop"; POPUP_CLOSE needs the same
  // ending if the showing and the closing are to be matched.
  static constexpr std::string_view POPUP_SHOW = "popup_show_";
  static constexpr std::string_view POPUP_CLOSE = "popup_close_";
  // The level_ events are distinct from stage_start and stage_end above, so neither family is
  // counted under the other's names.
  static constexpr std::string_view LEVEL_START = "level_start";
  static constexpr std::string_view LEVEL_WIN = "level_win";
  static constexpr std::string_view LEVEL_LOSE = "level_lose";
  static constexpr std::string_view IN_GAME_ACTION = "ingame_action";
  static constexpr std::string_view IN_GAME_DIE = "ingame_die";
  static constexpr std::string_view AD_RV_CLICK = "ad_rv_click";
  static constexpr std::string_view AD_RV_SUCCESS = "ad_rv_success";
  static constexpr std::string_view AD_RV_FAIL = "ad_rv_fail";
  static constexpr std::string_view AD_RV_SKIP = "ad_rv_skip";
  static constexpr std::string_view AD_INTERSTITIAL_SHOW = "ad_interstitial_show";
  static constexpr std::string_view AdLocSceneLoadData = "scene_load_data";
  static constexpr std::string_view ShowAdsFailed = "show_ads_failed";
  static constexpr std::string_view AdsSkipped = "ads_skipped";
  static constexpr std::string_view AD_INTERSTITIAL_SUCCESS = "ad_interstitial_success";
  static constexpr std::string_view AD_INTERSTITIAL_FAIL = "ad_interstitial_fail";
  // From here on, the endings eligible, request, fill, impress and closed recur for interstitial,
  // rv, banner and oaa. Keep them identical in all four, so that the formats can be compared step
  // by step.
  static constexpr std::string_view AD_INTERSTITIAL_ELIGIBLE = "ad_interstitial_eligible";
  static constexpr std::string_view AD_INTERSTITIAL_REQUEST = "ad_interstitial_request";
  static constexpr std::string_view AD_INTERSTITIAL_FILL = "ad_interstitial_fill";
  static constexpr std::string_view AD_INTERSTITIAL_IMPRESS = "ad_interstitial_impress";
  static constexpr std::string_view AD_INTERSTITIAL_CLOSED = "ad_interstitial_closed";
  static constexpr std::string_view AD_RV_ELIGIBLE = "ad_rv_eligible";
  static constexpr std::string_view AD_RV_REQUEST = "ad_rv_request";
  static constexpr std::string_view AD_RV_FILL = "ad_rv_fill";
  static constexpr std::string_view AD_RV_IMPRESS = "ad_rv_impress";
  static constexpr std::string_view AD_RV_CLOSED = "ad_rv_closed";
  static constexpr std::string_view AD_RETRY = "ad_retry";
  static constexpr std::string_view PURCHASE_ITEM = "purchase_item";
  // A stem for a level number: 12 makes "complete_lv_12". Joining needs a std::string, which must
  // outlive any string_view taken of it, at least until LogEvent returns.
  static constexpr std::string_view COMPLETE_LV = "complete_lv_";
  static constexpr std::string_view AD_BANNER_CLOSED = "ad_banner_closed";
  static constexpr std::string_view AD_BANNER_IMPRESS = "ad_banner_impress";
  static constexpr std::string_view AD_BANNER_FILL = "ad_banner_fill";
  static constexpr std::string_view AD_BANNER_REQUEST = "ad_banner_request";
  static constexpr std::string_view AD_BANNER_ELIGIBLE = "ad_banner_eligible";
  static constexpr std::string_view AD_OAA_CLOSED = "ad_oaa_closed";
  static constexpr std::string_view AD_OAA_IMPRESS = "ad_oaa_impress";
  static constexpr std::string_view AD_OAA_FILL = "ad_oaa_fill";
  static constexpr std::string_view AD_OAA_REQUEST = "ad_oaa_request";
  static constexpr std::string_view AD_OAA_ELIGIBLE = "ad_oaa_eligible";
  static constexpr std::string_view LEVEL_END = "level_end";
  static constexpr std::string_view NoAds = "no_ads";
};

// Keys for the parameters of an event. Parameter copies the key into its own std::string, so a key
// built at run time need only last until the constructor is done.
struct BaseParamNames {
  static constexpr std::string_view ID = "id";
  static constexpr std::string_view CATEGORY = "category";
  static constexpr std::string_view NAME = "name";
  static constexpr std::string_view SOURCE_ID = "source_id";
  static constexpr std::string_view RESULT = "result";
  static constexpr std::string_view ParameterAchievementId = "achievement_id";
};

// Extends the base keys with those of this game. They are names only: the type of a value is
// settled where the Parameter is built.
struct NineHillsParamNames : BaseParamNames {
  static constexpr std::string_view AD_TYPE = "ad_type";
  static constexpr std::string_view AD_LOCATION = "ad_location";
  static constexpr std::string_view STAGE = "stage";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view HP = "hp";
  static constexpr std::string_view MOVE_SPEED = "move_speed";
  static constexpr std::string_view ATTACK_SPEED = "attack_speed";
  static constexpr std::string_view CRIT_CHANCE = "crit_chance";
  static constexpr std::string_view CRIT_DAMAGE = "crit_damage";
  // Slots are numbered from 1, and each has its partner in LEVEL_ARTIFACT_1 to LEVEL_ARTIFACT_4. A
  // loop counting from 0 must add one, and a new slot needs both keys.
  static constexpr std::string_view ARTIFACT_1 = "artifact_1";
  static constexpr std::string_view ARTIFACT_2 = "artifact_2";
  static constexpr std::string_view ARTIFACT_3 = "artifact_3";
  static constexpr std::string_view ARTIFACT_4 = "artifact_4";
  static constexpr std::string_view LEVEL_ARTIFACT_1 = "level_artifact_1";
  static constexpr std::string_view LEVEL_ARTIFACT_2 = "level_artifact_2";
  static constexpr std::string_view LEVEL_ARTIFACT_3 = "level_artifact_3";
  static constexpr std::string_view LEVEL_ARTIFACT_4 = "level_artifact_4";
  static constexpr std::string_view WIN = "win";
  static constexpr std::string_view LOSE = "lose";
  static constexpr std::string_view QUIT = "quit";
  static constexpr std::string_view LOCATION = "location";
  static constexpr std::string_view PURCHASE_ITEM_ID = "purchase_item_id";
  static constexpr std::string_view REVIVE = "revive";
  static constexpr std::string_view SKILL = "skill";
  static constexpr std::string_view ITEM_CATEGORY = "item_category";
  static constexpr std::string_view ITEM_NAME = "item_name";
  // The same text as AnalyticsClient::kSource, so both write to one key. SOURCE_ID in the base is
  // a different key.
  static constexpr std::string_view SOURCE = "source";
  static constexpr std::string_view VALUE = "value";
  static constexpr std::string_view TYPE = "type";
  // Parameter keeps the type it is given: 3 is stored as std::int64_t, 3.5f as double. Using one
  // type throughout for a key keeps its values comparable.
  static constexpr std::string_view LOADING_TIME = "loading_time";
  static constexpr std::string_view LEVEL_ID = "level_id";
  static constexpr std::string_view LEVEL_RETRY = "level_retry";
  // Hides BaseParamNames::RESULT, which has the same text. Change both together, or the key will
  // depend on the struct it is reached through.
  static constexpr std::string_view RESULT = "result";
  static constexpr std::string_view IN_GAME_ACTION_COUNT = "ingame_action_count";
  static constexpr std::string_view IN_GAME_DURATION = "ingame_duration";
  static constexpr std::string_view ACTION_INDEX = "action_index";
  static constexpr std::string_view BUTTON_NAME = "button_name";
  static constexpr std::string_view PRICE = "price";
};

// Names for SetUserProperty, which takes the value as text too. Numbers must be formatted first,
// and swapped arguments would still compile.
struct BasePropertyNames {
  static constexpr std::string_view LEVEL = "level";
  static constexpr std::string_view SESSION_PLAY = "session_play";
  // The same text as CUSTOM_MONEY_ACHIEVE followed by "gem", and likewise for spending. A name
  // built from the stem with "gem" therefore writes to this very property.
  static constexpr std::string_view VIRTURAL_MONEY_ACHIEVE = "money_achieve_gem";
  static constexpr std::string_view VIRTURAL_MONEY_SPEND = "money_spend_gem";
  // A stem that a currency's name completes: "coin" makes "money_achieve_coin". That is not the
  // COIN property, which is plain "coin".
  static constexpr std::string_view CUSTOM_MONEY_ACHIEVE = "money_achieve_";
  static constexpr std::string_view CUSTOM_MONEY_SPEND = "money_spend_";
  static constexpr std::string_view VIP = "vip";
  static constexpr std::string_view IAP_COUNT = "iap_count";
  static constexpr std::string_view REVENUE = "revenue";
  static constexpr std::string_view STAGE_MAX = "stage_max";
  static constexpr std::string_view STAGE_MAX_NORMAL = "stage_max_normal";
  static constexpr std::string_view STAGE_LAST = "stage_last";
  static constexpr std::string_view APPSFLYER_ID = "appsflyer_id";
  static constexpr std::string_view HERO_ID = "hero_id";
  static constexpr std::string_view ONLINE_TIME = "online_time";
  static constexpr std::string_view CREATED_TIMESTAMP = "created_timestamp";
  static constexpr std::string_view NUMBER_ADS = "number_ads";
  static constexpr std::string_view INTERSTITIAL_ADS = "interstitial_ads";
  static constexpr std::string_view COIN = "coin";
  static constexpr std::string_view COIN_CONSUMED = "coin_consumed";
  static constexpr std::string_view RV_WATCHED = "rv_watched";
  static constexpr std::string_view INTER_WATCHED = "inter_watched";
  static constexpr std::string_view BEST_LEVEL = "best_level";
  static constexpr std::string_view CURRENT_LEVEL_TIME = "current_level_time";
  static constexpr std::string_view GAME_COUNT = "game_count";
  static constexpr std::string_view LOGIN_DAY_COUNT = "login_day_count";
  static constexpr std::string_view TEST_SEGMENT = "test_segment";
  static constexpr std::string_view PLAY_TIME = "play_time";
  // Separate from the event parameter LEVEL_ID, whose text is the beginning of this one; a search
  // by prefix finds both.
  static constexpr std::string_view LEVEL_ID_ORIGIN = "level_id_origin";
};

// Endings for BUTTON_CLICK. They begin with the place of the button and carry no leading
// underscore, since the stem already ends in one.
struct NineHillsButtonName {
  static constexpr std::string_view GAMEPLAY_RETRY_BUTTON = "gameplay_retry_button";
  static constexpr std::string_view GAMEPLAY_SKIP_BUTTON = "gameplay_skip_button";
  static constexpr std::string_view GAMEPLAY_HINT_BUTTON = "gameplay_hint_button";
  static constexpr std::string_view GAMEPLAY_COMPLETE_BUTTON = "gameplay_complete_button";
  static constexpr std::string_view SHOP_WATCH_ADS_BUTTON = "shop_watch_ads_button";
  static constexpr std::string_view ENDGAME_WATCH_ADS_BUTTON = "endgame_watch_ads_button";
};

// Endings for POPUP_SHOW and POPUP_CLOSE. GAME_PLAY and END_GAME are written as one word in the
// text, matching the first word of the button names above.
struct NineHillsPopupName {
  static constexpr std::string_view GAME_PLAY = "gameplay";
  static constexpr std::string_view SHOP = "shop";
  static constexpr std::string_view END_GAME = "endgame";
};

}  // namespace lantern

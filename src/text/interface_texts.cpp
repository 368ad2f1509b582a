/*
 * Builds the table of interface texts from a fixed list of ids, one row for each entry and in the
 * same order. The constructor of SheetCOPY calls Rows, which stores the id in the row and binds
 * the row to a text table that they all share; the words themselves are not set here. Because the
 * order carries over unchanged, an id put into the middle of the list moves each later row down by
 * one, so the list and whatever counts on its positions have to change together.
 */
#include "text/interface_texts.h"

#include <memory>

namespace lantern::DBTypes {
namespace {

// In the order of the named accessors. "level_start_collectgems" stands here twice.
// clang-format off
constexpr const char* kTextIds[] = {
    "logo_copper", "logo_lantern", "logo_tale", "splash_event", "home_start", "credits_title",
    "credits_gamedesign", "credits_graphics", "credits_programming", "credits_writing",
    "credits_music", "options_title", "options_music", "options_soundeffects",
    "options_pushnotifications", "options_button_language", "options_button_english",
    "options_button_spanish", "options_button_french", "options_button_german",
    "options_button_chinesesimplified", "options_button_chinesetraditional",
    "options_button_arabic", "options_button_russian", "options_button_korean",
    "options_button_japanese", "options_button_portuguese", "options_button_italian",
    "options_button_ok", "options_button_watchmovie", "options_button_help", "options_button_back",
    "map_weapons", "map_powerups", "map_mysterygift", "map_nextmysterygift", "map_nextlifein",
    "weapons_title", "weapons_sell_title", "weapons_sell_small_button", "weapons_upgrade",
    "weapons_equip", "weapons_button_equip", "weapons_button_equipped", "level_start_title",
    "level_start_goals", "level_start_enemies", "level_start_button_tobattle",
    "level_start_defeatmonsters", "level_start_collectkeys", "level_start_collectales",
    "level_start_collectmeat", "level_start_collectgems", "level_start_collectfancygems",
    "game_paused_title", "game_paused_music", "game_paused_sound_effects", "game_paused_resume",
    "game_paused_exit", "game_click_to_continue", "victory_title", "victory_xpwin",
    "level_complete_title", "level_complete_bestscore", "level_complete_reward",
    "level_complete_button_doublecoins", "item_unlocked_title", "item_unlocked_yourgift",
    "item_unlocked_receiveitem", "item_unlocked_receiveweapon", "item_unlocked_receivecoins",
    "item_unlocked_receivegems", "item_unlocked_receivepowerup", "item_unlocked_receiveupgrade",
    "button_ok", "item_unlocked_luck_1", "item_unlocked_luck_2", "item_unlocked_luck_3",
    "item_unlocked_luck_4", "item_unlocked_luck_5", "item_unlocked_luck_6", "item_unlocked_luck_7",
    "item_unlocked_luck_8", "level_up_title", "level_up_level", "level_up_attack",
    "level_up_defense", "level_up_health", "level_up_choose_upgrade", "loading_1", "loading_2",
    "loading_3", "loading_4", "loading_5", "loading_6", "loading_7", "loading_8", "loading_9",
    "loading_10", "iap_coins_title", "iam_coins_1", "iam_coins_2", "iam_coins_3", "iam_coins_4",
    "revive_title", "revive_button", "revive_25", "revive_50", "revive_text_1", "revive_text_2",
    "revive_text_3", "revive_text_4", "revive_text_5", "revive_text_6", "revive_text_7",
    "revive_text_8", "revive_text_9", "revive_text_10", "language_translated",
    "weapons_button_upgrade", "powerups_title", "weapons_button_maxupgrade", "game_banner_awesome",
    "game_banner_great", "game_banner_epic", "Bundle_1", "Bundle_2", "Bundle_3",
    "level_start_collectgems", "level_start_collectveggies", "FIREBALLSTORM", "ICEDAMMULTIPLY",
    "BERSERKER", "LIGHTSHIELD", "POISONENEM", "BLIZZARD", "HALFDAMAGE", "LIGHTSTORM",
    "POISONMULTIPLY", "HEALTHBOOST", "FREEZE", "LIGHTDAMMULTIPLY", "ACIDRAIN", "FIREDAMMULTIPLY",
    "tavern_1", "tavern_2", "tavern_3", "tavern_4", "tavern_5", "tavern_6", "tavern_7", "tavern_8",
    "tavern_9", "tavern_10", "tavern_11", "tavern_12", "tavern_13", "tavern_14", "tavern_15",
    "tavern_16", "tavern_17", "tavern_18", "tavern_19", "tavern_20", "error_novideo",
    "error_nointernet", "error_noshop", "weapon_unlocked_title", "button_refill", "tap_to_continue",
    "critical_hit", "no_network_header", "no_network_message", "no_store_header",
    "no_store_message", "end_of_game_screen", "iap_result_purchased_header",
    "iap_result_deferred_header", "iap_result_failed_header", "iap_result_purchased",
    "iap_result_deferred", "iap_result_failed", "notify_first_request", "notify_next", "notify_yes",
    "notify_no", "notify_message", "notify_message1", "notify_message2", "notify_message3",
    "notify_message4", "notify_message5", "mystery_gift_offline", "mystery_gift_offline_claim",
    "mystery_gift_offline_internet", "options_button_restart", "options_button_achievements",
    "options_button_logout_achieve", "options_button_login_achieve",
};
// clang-format on

std::vector<COPY> Rows() {
  // Made once, before the loop, so that the rows share one table. It is held by a shared pointer
  // because this local handle ends with the function, while the rows go on to the sheet.
  const auto texts = std::make_shared<TextTable>("Interface");
  std::vector<COPY> rows;
  // Repeats are kept: "level_start_collectgems" gives two rows with the same id and the same
  // words. Dropping the second would move "level_start_collectveggies" and all rows after it up by
  // one.
  for (const char* text_id : kTextIds) {
    // The reference points into the vector and may dangle once the next emplace_back makes it
    // grow, so it must not be kept beyond this pass.
    COPY& row = rows.emplace_back();
    row.did = text_id;
    // The same string is the row's id and its key in the text table: "button_ok" is bound under
    // "button_ok". Renaming an id here therefore needs the same change in the texts.
    row.BindTexts(texts, text_id);
  }
  return rows;
}

}  // namespace

// The sheet is keyed because callers look rows up by id, as Localise does with
// DB::COPY()[text_id]. Of the columns listed, Rows fills only did; the eleven languages stand in
// the same order as in the dialogue sheet.
SheetCOPY::SheetCOPY()
    : KeyedSheet(
          kFirstExport,
          {"string did", "string en", "string es", "string zh_CN", "string ja", "string ko",
           "string fr", "string de", "string it", "string pt_PT", "string ru", "string zh_TW"},
          Rows()) {}

}  // namespace lantern::DBTypes

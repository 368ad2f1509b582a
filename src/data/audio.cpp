/*
 * Supplies the built-in sound effects, tying each id to a clip and its playback settings. The
 * constructor passes the rows to KeyedSheet, which keys them by ID, while the accessors in the
 * header pick them by position, from 0 for POP to 59 for SELL. Rows must therefore keep their
 * order, and new ones belong at the end. Several ids share one clip, so a sound can be retuned for
 * one event without touching the others.
 */
#include "data/audio.h"

namespace lantern::DBTypes {
namespace {

// Values fill AUDIO by position. EQUIP, UNEQUIP and UPGRADE all name "FX/Sword_7": changing the
// path in one row affects that event alone, while replacing the clip changes all three. COIN and
// XPCOUNTER are the two looping rows; at 0.1 seconds between shots COIN sounds about ten times a
// second, and XPCOUNTER at 0.05 about twenty. XPCOUNTUP and FIRETILEINFECTION carry a rate
// although their loop flag is false. Four rows have volume 0: VICTORY, COMPLETE, SHAMUSSTART and
// SHAMUSDONE.
std::vector<AUDIO> Rows() {
  // clang-format off
  return {
      // ID, path, volume, loop, RepeatRate
      {"POP", "FX/pop-sound", 0.1f, false, -1},
      {"BUY", "FX/purchase", 1, false, -1},
      {"BUYOPTION", "FX/purchase_option", 1, false, -1},
      {"STAMP", "FX/record_stamp", 1, false, -1},
      {"SHOWBONUS", "FX/show_bonus", 1, false, -1},
      {"COIN", "FX/coin_counter", 1, true, 0.1f},
      {"XPCOUNTER", "FX/distance_zombie_counter", 1, true, 0.05f},
      {"EQUIP", "FX/Sword_7", 1, false, -1},
      {"UNEQUIP", "FX/Sword_7", 1, false, -1},
      {"UPGRADE", "FX/Sword_7", 1, false, -1},
      {"PAUSE", "FX/wood-button-2", 1, false, -1},
      {"EXIT", "FX/wood-button-3", 1, false, -1},
      {"QUIT", "FX/wood-button-3", 1, false, -1},
      {"CONT", "FX/wood-button-2", 1, false, -1},
      {"SETTINGS", "FX/wood-button-2", 1, false, -1},
      {"GOTOMAP", "FX/voice-hahaha-sword", 1, false, -1},
      {"STARTGAME", "FX/Sword_1", 1, false, -1},
      {"GENERICSELECT", "FX/wood-button-2", 1, false, -1},
      {"GENERICBACK", "FX/wood-button-3", 1, false, -1},
      {"VICTORY", "FX/pop-sound", 0, false, -1},
      {"COMPLETE", "FX/pop-sound", 0, false, -1},
      {"LEVELUP", "FX/wood-button-heavy", 1, false, -1},
      {"LEVELUPSTAT", "FX/coin_counter", 0.7f, false, -1},
      {"TAVERNCLICK", "FX/wood-button", 1, false, -1},
      {"LOCKEDLEVEL", "FX/wood-button", 1, false, -1},
      {"UNLOCKEDLEVEL", "FX/wood-button", 1, false, -1},
      {"LOCKEDTAVERN", "FX/wood-button", 1, false, -1},
      {"ENTERTAVERN", "FX/wood-button", 1, false, -1},
      {"UNLOCKED", "FX/wood-button", 1, false, -1},
      {"WATCHMOVIE", "FX/wood-button-2", 1, false, -1},
      {"IAPSCREENOPEN", "FX/wood-button-2", 1, false, -1},
      {"IAPBUY", "FX/purchase_option", 1, false, -1},
      {"XPCOUNTUP", "FX/distance_zombie_counter", 0.7f, false, 0.05f},
      {"SHAMUSSTART", "FX/medium_basic_whoosh_rnd_04", 0, false, -1},
      {"SHAMUSDONE", "FX/medium_basic_whoosh_rnd_05", 0, false, -1},
      {"POPUPOPEN", "FX/Fanfare-02b", 1, false, -1},
      {"MYSTERYLOCKED", "FX/wood-button-2", 1, false, -1},
      {"MYSTERYVAILABLE", "FX/wood-button-heavy", 1, false, -1},
      {"POWERUPUSE", "FX/wood-button-2", 1, false, -1},
      {"POWERUPCONTINUE", "FX/achievement_stars_002", 0.8f, false, -1},
      {"ELEMENTSELECT", "FX/wood-button", 1, false, -1},
      {"CLICKVALID", "FX/purchase_option", 1, false, -1},
      {"CLICKINVALID", "FX/wood-button", 1, false, -1},
      {"STARSTOMPER", "FX/achievement_stars_004", 1, false, -1},
      {"SOFTROCKCRACKING", "FX/fx_stone_destroy_2", 1, false, -1},
      {"SOFTROCKBREAKING", "FX/fx_stone_destroy_2", 1, false, -1},
      {"ICECRACKER", "FX/impact_rocks_ice_001", 1, false, -1},
      {"ICEBREAKING", "FX/impact_rocks_ice_001", 1, false, -1},
      {"BREAKICE", "FX/impact_rocks_ice_002", 1, false, -1},
      {"THEBLOBLIVES", "FX/wood-button", 1, false, -1},
      {"FIRETILEINFECTION", "FX/wood-button", 1, false, 1},
      {"REVIVE", "FX/Revive", 1, false, -1},
      {"POSTCOINSHOWER", "FX/wood-button", 1, false, -1},
      {"WEAPONUNLOCK", "FX/purchase_option", 1, false, -1},
      {"TILEDROPPED", "FX/tileimpact_003", 1, false, -1},
      {"EXPLOSION", "FX/fx_explosion_13", 1, false, -1},
      {"EXPLOSIONSMALL", "FX/tile_pop_001", 1, false, -1},
      {"BUYHEARTS", "FX/Revive", 1, false, -1},
      {"QUITFROMPAUSE", "FX/tile_pop_001", 1, false, -1},
      {"SELL", "FX/purchase_option", 1, false, -1},
  };
  // clang-format on
}

}  // namespace

// The labels follow the field order of AUDIO, with the type in front of each name, and must change
// together with the struct and the rows.
SheetAUDIO::SheetAUDIO()
    : KeyedSheet(kFirstExport,
                 {"string ID", "string path", "float volume", "bool loop", "float RepeatRate"},
                 Rows()) {}

}  // namespace lantern::DBTypes

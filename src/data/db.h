// The registry of the game's data tables. The first use builds them all.
//
//   DB::GAMEDATA()[0].MinTiles       a row by position
//   DB::TILES().CANDY()              a row by name
//   DB::AUDIO()["COIN"]              a row by id: a pointer, null for an unknown id
//   for (auto& hero : DB::HEROES())  every row
#pragma once

#include "data/achievements.h"
#include "data/actors.h"
#include "data/audio.h"
#include "data/coin_packs.h"
#include "data/enemies.h"
#include "data/game_data.h"
#include "data/gift_awards.h"
#include "data/guide_lines.h"
#include "data/hero_levels.h"
#include "data/heroes.h"
#include "data/level_data.h"
#include "data/powerups.h"
#include "data/tile_weights.h"
#include "data/tiles.h"
#include "data/weapons.h"
#include "text/dialogue_lines.h"
#include "text/interface_texts.h"

namespace lantern::DB {

DBTypes::SheetGAMEDATA& GAMEDATA();
DBTypes::SheetSHAMUSDATA& SHAMUSDATA();
DBTypes::SheetLEVEL_DATA& LEVEL_DATA();
DBTypes::SheetCOPY& COPY();
DBTypes::SheetDIALOGUE& DIALOGUE();
DBTypes::SheetWEAPONS& WEAPONS();
DBTypes::SheetHERO_LEVELS& HERO_LEVELS();
DBTypes::SheetTILESETS& TILESETS();
DBTypes::SheetPOWERUPS& POWERUPS();
DBTypes::SheetENEMIES& ENEMIES();
DBTypes::SheetPOWERTILES& POWERTILES();
DBTypes::SheetTILES& TILES();
DBTypes::SheetACTORS& ACTORS();
DBTypes::SheetGIFTAWARDS& GIFTAWARDS();
DBTypes::SheetAUDIO& AUDIO();
DBTypes::SheetIAP& IAP();
DBTypes::SheetHEROES& HEROES();
DBTypes::SheetACHIEVEMENTS& ACHIEVEMENTS();

}  // namespace lantern::DB

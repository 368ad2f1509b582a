/*
 * Keeps the game's tables in a single object and gives access to each through a function. The
 * accessors all ask RunState for the same Tables type, so whichever is called first brings the
 * whole set into being, and later calls return references into it.
 */
#include "data/db.h"

#include "engine/run_state.h"

namespace lantern::DB {
namespace {

// Members are constructed in the order listed. A sheet's constructor must not call a DB accessor,
// as that would ask for Tables while it is still being built.
struct Tables {
  DBTypes::SheetGAMEDATA GAMEDATA;
  DBTypes::SheetSHAMUSDATA SHAMUSDATA;
  DBTypes::SheetLEVEL_DATA LEVEL_DATA;
  DBTypes::SheetCOPY COPY;
  DBTypes::SheetDIALOGUE DIALOGUE;
  DBTypes::SheetWEAPONS WEAPONS;
  DBTypes::SheetHERO_LEVELS HERO_LEVELS;
  DBTypes::SheetTILESETS TILESETS;
  DBTypes::SheetPOWERUPS POWERUPS;
  DBTypes::SheetENEMIES ENEMIES;
  DBTypes::SheetPOWERTILES POWERTILES;
  DBTypes::SheetTILES TILES;
  DBTypes::SheetACTORS ACTORS;
  DBTypes::SheetGIFTAWARDS GIFTAWARDS;
  DBTypes::SheetAUDIO AUDIO;
  DBTypes::SheetIAP IAP;
  DBTypes::SheetHEROES HEROES;
  DBTypes::SheetACHIEVEMENTS ACHIEVEMENTS;
};

}  // namespace

// Callers get the table itself, not a copy, so edits are seen everywhere. A new table needs a
// member above, an accessor here and a declaration in the header.
DBTypes::SheetGAMEDATA& GAMEDATA() { return RunState<Tables>().GAMEDATA; }
DBTypes::SheetSHAMUSDATA& SHAMUSDATA() { return RunState<Tables>().SHAMUSDATA; }
DBTypes::SheetLEVEL_DATA& LEVEL_DATA() { return RunState<Tables>().LEVEL_DATA; }
DBTypes::SheetCOPY& COPY() { return RunState<Tables>().COPY; }
DBTypes::SheetDIALOGUE& DIALOGUE() { return RunState<Tables>().DIALOGUE; }
DBTypes::SheetWEAPONS& WEAPONS() { return RunState<Tables>().WEAPONS; }
DBTypes::SheetHERO_LEVELS& HERO_LEVELS() { return RunState<Tables>().HERO_LEVELS; }
DBTypes::SheetTILESETS& TILESETS() { return RunState<Tables>().TILESETS; }
DBTypes::SheetPOWERUPS& POWERUPS() { return RunState<Tables>().POWERUPS; }
DBTypes::SheetENEMIES& ENEMIES() { return RunState<Tables>().ENEMIES; }
DBTypes::SheetPOWERTILES& POWERTILES() { return RunState<Tables>().POWERTILES; }
DBTypes::SheetTILES& TILES() { return RunState<Tables>().TILES; }
DBTypes::SheetACTORS& ACTORS() { return RunState<Tables>().ACTORS; }
DBTypes::SheetGIFTAWARDS& GIFTAWARDS() { return RunState<Tables>().GIFTAWARDS; }
DBTypes::SheetAUDIO& AUDIO() { return RunState<Tables>().AUDIO; }
DBTypes::SheetIAP& IAP() { return RunState<Tables>().IAP; }
DBTypes::SheetHEROES& HEROES() { return RunState<Tables>().HEROES; }
DBTypes::SheetACHIEVEMENTS& ACHIEVEMENTS() { return RunState<Tables>().ACHIEVEMENTS; }

}  // namespace lantern::DB

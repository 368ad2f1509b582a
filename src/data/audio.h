// The sound effects that screens play by id through the sound-effect loader.
#pragma once

#include <string>

#include "data/sheet.h"

namespace lantern::DBTypes {

// Describes one sound effect per row and the sheet that holds them. Code that has an id as text
// goes through the key, while code that knows the sound when it is written uses a named accessor,
// which is a plain index. The two agree only as long as the rows in audio.cpp stay in the order of
// the accessors below.
struct AUDIO {
  std::string ID;
  std::string path;  // Below "Audio/", without extension.
  // A row that left this out would be silent, as the default is 0; full volume in the table is 1.
  float volume = 0;
  bool loop = false;
  // The default differs from the table's "none": a row without a rate would hold 0, not -1, so
  // rows spell out the -1.
  float RepeatRate = 0;  // Seconds between the shots of a looping sound; -1 for none.
};

// Keyed by ID, not by path, because several rows share a clip.
class SheetAUDIO : public KeyedSheet<AUDIO, &AUDIO::ID> {
 public:
  SheetAUDIO();

  // References are mutable and point into the sheet, so a changed volume stays changed for later
  // plays that read the row.
  AUDIO& POP() { return _rows[0]; }
  AUDIO& BUY() { return _rows[1]; }
  AUDIO& BUYOPTION() { return _rows[2]; }
  AUDIO& STAMP() { return _rows[3]; }
  AUDIO& SHOWBONUS() { return _rows[4]; }
  AUDIO& COIN() { return _rows[5]; }
  AUDIO& XPCOUNTER() { return _rows[6]; }
  AUDIO& EQUIP() { return _rows[7]; }
  AUDIO& UNEQUIP() { return _rows[8]; }
  AUDIO& UPGRADE() { return _rows[9]; }
  AUDIO& PAUSE() { return _rows[10]; }
  AUDIO& EXIT() { return _rows[11]; }
  AUDIO& QUIT() { return _rows[12]; }
  AUDIO& CONT() { return _rows[13]; }
  AUDIO& SETTINGS() { return _rows[14]; }
  AUDIO& GOTOMAP() { return _rows[15]; }
  AUDIO& STARTGAME() { return _rows[16]; }
  AUDIO& GENERICSELECT() { return _rows[17]; }
  AUDIO& GENERICBACK() { return _rows[18]; }
  AUDIO& VICTORY() { return _rows[19]; }
  AUDIO& COMPLETE() { return _rows[20]; }
  AUDIO& LEVELUP() { return _rows[21]; }
  AUDIO& LEVELUPSTAT() { return _rows[22]; }
  AUDIO& TAVERNCLICK() { return _rows[23]; }
  AUDIO& LOCKEDLEVEL() { return _rows[24]; }
  AUDIO& UNLOCKEDLEVEL() { return _rows[25]; }
  AUDIO& LOCKEDTAVERN() { return _rows[26]; }
  AUDIO& ENTERTAVERN() { return _rows[27]; }
  AUDIO& UNLOCKED() { return _rows[28]; }
  AUDIO& WATCHMOVIE() { return _rows[29]; }
  AUDIO& IAPSCREENOPEN() { return _rows[30]; }
  AUDIO& IAPBUY() { return _rows[31]; }
  // A separate row from XPCOUNTER: the same clip and rate, but at volume 0.7 and without the loop
  // flag.
  AUDIO& XPCOUNTUP() { return _rows[32]; }
  AUDIO& SHAMUSSTART() { return _rows[33]; }
  AUDIO& SHAMUSDONE() { return _rows[34]; }
  AUDIO& POPUPOPEN() { return _rows[35]; }
  AUDIO& MYSTERYLOCKED() { return _rows[36]; }
  AUDIO& MYSTERYVAILABLE() { return _rows[37]; }
  AUDIO& POWERUPUSE() { return _rows[38]; }
  AUDIO& POWERUPCONTINUE() { return _rows[39]; }
  AUDIO& ELEMENTSELECT() { return _rows[40]; }
  AUDIO& CLICKVALID() { return _rows[41]; }
  AUDIO& CLICKINVALID() { return _rows[42]; }
  AUDIO& STARSTOMPER() { return _rows[43]; }
  AUDIO& SOFTROCKCRACKING() { return _rows[44]; }
  AUDIO& SOFTROCKBREAKING() { return _rows[45]; }
  AUDIO& ICECRACKER() { return _rows[46]; }
  AUDIO& ICEBREAKING() { return _rows[47]; }
  AUDIO& BREAKICE() { return _rows[48]; }
  AUDIO& THEBLOBLIVES() { return _rows[49]; }
  AUDIO& FIRETILEINFECTION() { return _rows[50]; }
  AUDIO& REVIVE() { return _rows[51]; }
  AUDIO& POSTCOINSHOWER() { return _rows[52]; }
  AUDIO& WEAPONUNLOCK() { return _rows[53]; }
  AUDIO& TILEDROPPED() { return _rows[54]; }
  AUDIO& EXPLOSION() { return _rows[55]; }
  AUDIO& EXPLOSIONSMALL() { return _rows[56]; }
  AUDIO& BUYHEARTS() { return _rows[57]; }
  AUDIO& QUITFROMPAUSE() { return _rows[58]; }
  // Position 59, the last; a new sound takes 60.
  AUDIO& SELL() { return _rows[59]; }
};

}  // namespace lantern::DBTypes

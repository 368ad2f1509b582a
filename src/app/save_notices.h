// A player at a window does not read the log, so trouble with the save also gets a message box.
#pragma once

#include "platform/sqlite_prefs.h"

namespace lantern {

// The box opens with the next frame, once in a run for each kind of trouble.
void TellPlayer(SaveTrouble trouble);

}  // namespace lantern

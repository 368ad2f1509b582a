// The preferences, as prefs.db in the data folder.
//
// Each commit is one transaction in a write-ahead log, so a killed game loses none. A store that
// cannot be read is moved aside. A disk that cannot be written is reported once, and the game goes
// on with what it has in memory.
#pragma once

#include <memory>
#include <string>

#include "engine/platform.h"

namespace lantern {

// Makes the folder if need be, and claims it. Throws a FatalError when another copy of the game
// has.
std::unique_ptr<PrefsStore> OpenSqlitePrefs(const std::string& folder);

}  // namespace lantern

// The preferences, as prefs.db in the data folder.
//
// Each commit is one transaction in a write-ahead log, so a killed game loses none. A store that
// cannot be read is moved aside. A disk that cannot be written is reported once, and the game goes
// on with what it has in memory.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform.h"

namespace lantern {

enum class SaveTrouble { kUnreadable, kUnwritable };
using TroubleHandler = std::function<void(SaveTrouble)>;

// Makes the folder if need be, and claims it. Throws a FatalError when another copy of the game
// has. Trouble is logged, and also passed to the handler.
std::unique_ptr<PrefsStore> OpenSqlitePrefs(const std::string& folder,
                                            TroubleHandler on_trouble = {});

}  // namespace lantern

// Counts the days on which the game was opened, for analytics.
#pragma once

namespace lantern {

// Counts today unless the last visit was on the same local date, and notes this visit.
void CountLoginDay();

}  // namespace lantern

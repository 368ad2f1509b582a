// A date as the player record stores it.
#pragma once

#include "core/date_time.h"

namespace lantern {

struct TimeInGame {
  TimeInGame() = default;
  explicit TimeInGame(const lantern::DateTime& time)
      : Day(time.day),
        Month(time.month),
        Year(time.year),
        Minutes(time.minute),
        Hours(time.hour),
        Second(time.second) {}

  // The current local time when the fields are no date, as in a new record.
  lantern::DateTime DateTime() const {
    const lantern::DateTime time{Year, Month, Day, Hours, Minutes, Second};
    return time.IsValid() ? time : lantern::DateTime::Now();
  }

  int Day = 0;
  int Month = 0;
  int Year = 0;
  int Minutes = 0;
  int Hours = 0;
  int Second = 0;
};

}  // namespace lantern

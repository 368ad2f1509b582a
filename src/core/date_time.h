// A calendar date with a time of day, and no time zone attached.
#pragma once

#include <compare>
#include <cstdint>

namespace lantern {

struct DateTime {
  // In the device's time zone.
  static DateTime Local(std::int64_t unix_seconds);
  static DateTime Now();

  bool IsValid() const;
  auto operator<=>(const DateTime&) const = default;

  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace lantern

/*
 * Turns Unix seconds into calendar fields in the device's time zone, and checks whether such
 * fields name a real date and time.
 */
#include "core/date_time.h"

#include <chrono>
#include <ctime>

#include "engine/time.h"

namespace lantern {
namespace {

bool Within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

DateTime DateTime::Local(std::int64_t unix_seconds) {
  const std::time_t instant = unix_seconds;
  std::tm local{};
  // On failure all fields stay zero, which IsValid rejects.
  if (!localtime_r(&instant, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

DateTime DateTime::Now() { return Local(Time::UnixSeconds()); }

bool DateTime::IsValid() const {
  // The range checks come first because chrono's month and day can't hold every int; ok() then
  // refuses dates such as 31 April.
  return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) &&
         (std::chrono::year(year) / month / day).ok() && Within(hour, 0, 23) &&
         Within(minute, 0, 59) && Within(second, 0, 59);
}

}  // namespace lantern

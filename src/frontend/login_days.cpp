/*
 * Compares the date of the saved visit with today's and, if they differ, raises the saved count
 * and reports it.
 */
#include "frontend/login_days.h"

#include <string>

#include "core/date_time.h"
#include "core/saturate.h"
#include "core/strings.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "services/tracking.h"

namespace lantern {

void CountLoginDay() {
  const std::int64_t now = Time::UnixSeconds();
  const DateTime today = DateTime::Local(now);
  const DateTime last =
      DateTime::Local(ParseLong(Prefs::GetString("last_login_time", "0")).value_or(0));
  // Dates are compared, not hours: 23:59 and 00:01 count as two days, though only two minutes
  // apart.
  if (today.year != last.year || today.month != last.month || today.day != last.day) {
    const int days = SaturatingAdd(Prefs::GetInt("login_day"), 1);
    Prefs::SetInt("login_day", days);
    Analytics().SetProperty_LoginDayCount(days);
  }
  Prefs::SetString("last_login_time", std::to_string(now));
}

}  // namespace lantern

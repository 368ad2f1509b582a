// A second opinion on the date, from the "date" header of a public web site. The sites are the
// settings "date_check.host" and "date_check.fallback_host"; without the first nothing is asked.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/date_time.h"
#include "core/singleton.h"

namespace lantern {

// From exactly the form "Tue, 05 Mar 2024 10:20:30 GMT".
std::optional<DateTime> ParseHttpDate(std::string_view text);

class TimeManager final : public SingletonMono<TimeManager> {
 public:
  void Awake() override;

  void UpdateTime();
  // The fallback site is asked only when the first answers with an error status.
  Routine GetTime(std::function<void(bool success)> callback);

  bool check = false;
  // In UTC.
  DateTime currentTime;
  float timeout_seconds = 10;
};

}  // namespace lantern

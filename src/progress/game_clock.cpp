/*
 * Tells a local time that runs on the device's boot clock, and logs a reminder when the app is
 * paused or quits. The wall clock serves just to work out the moment at which the device started;
 * that moment is kept in the run state and in the preferences, and a reading is that moment plus
 * the time since boot. Awake fixes it early, and CurrentTime would fix it on first use otherwise.
 */
#include "progress/game_clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "core/date_time.h"
#include "core/strings.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/run_state.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

// Which start of the device the clock last saw, and the local time of that start.
constexpr std::string_view kBootIdKey = "CLOCK_BOOT_ID";
constexpr std::string_view kBootTimeKey = "CLOCK_BOOT_TIME";
// Thirty thousand years: a stored time beyond it is damage.
constexpr double kLatestTime = 1e12;

struct GameClock {
  Handle<WVKNTP> instance;
  Event<> timer_validated;
  Event<> pause_resumed;
  std::optional<double> boot_time;
};

// Puts the local calendar fields together as if they were UTC, which gives seconds since 1970 in
// local time. Two hours ahead of UTC, a wall time of 90000.25 reads as 03:00:00 on 2 January 1970,
// so 86400 + 10800 + 0.25 = 97200.25. The fraction is added back because the calendar fields hold
// whole seconds.
double LocalWallTime(const Clock& clock) {
  using namespace std::chrono;
  const double wall = clock.Wall();
  const DateTime local = DateTime::Local(static_cast<std::int64_t>(wall));
  const auto whole = sys_days(year(local.year) / local.month / local.day).time_since_epoch() +
                     hours(local.hour) + minutes(local.minute) + seconds(local.second);
  return static_cast<double>(whole.count()) + (wall - std::floor(wall));
}

double RecallOrFixBootTime(const Clock& clock) {
  const std::string boot_id = clock.BootId();
  const std::optional<double> stored = ParseDouble(Prefs::GetString(kBootTimeKey));
  // An empty boot id never matches, so on such a device the start is worked out anew in each run.
  const bool same_boot = !boot_id.empty() && boot_id == Prefs::GetString(kBootIdKey);
  // The bound also turns away NaN, since a comparison with it is false, and so keeps the later
  // cast to 64 bits in range.
  if (same_boot && stored && std::abs(*stored) < kLatestTime) return *stored;

  // With a local time of 1000000 and 400 seconds since boot, the device started at 999600.
  const double boot_time = LocalWallTime(clock) - clock.SinceBoot();
  Prefs::SetString(kBootIdKey, boot_id);
  Prefs::SetString(kBootTimeKey, fmt::format("{:.3f}", boot_time));
  return boot_time;
}

double BootTime() {
  std::optional<double>& boot_time = RunState<GameClock>().boot_time;
  if (!boot_time) boot_time = RecallOrFixBootTime(*CurrentPlatform().clock);
  return *boot_time;
}

}  // namespace

Handle<WVKNTP> WVKNTP::Instance() { return RunState<GameClock>().instance; }
Event<>& WVKNTP::onTimerValidated() { return RunState<GameClock>().timer_validated; }
Event<>& WVKNTP::onPauseResumed() { return RunState<GameClock>().pause_resumed; }

std::int64_t WVKNTP::CurrentTime() {
  return static_cast<std::int64_t>(BootTime() + CurrentPlatform().clock->SinceBoot());
}

std::string WVKNTP::ConvertToTimer(std::int64_t seconds) {
  // 3725 seconds give "01:02:05".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The device offers no local notifications, so this gets no further than the log.
void WVKNTP::ScheduleNotifications() {
  Utils::Log("ABOUT TO SCHEDULE NOTIFICATIONS ON QUIT HERE");
  if (!Inventory::Notifications() || !Instance()) return;
  // Saturates, so that a damaged stored timer cannot overflow.
  const std::int64_t remaining = SaturatingSubtract(Inventory::MysteryTimer(), CurrentTime());
  Utils::Log(fmt::format("timeRemainingOnTimer {}", remaining));
  if (remaining >= 0) Utils::Log(DB::COPY().notify_message().copy());
}

void WVKNTP::Awake() {
  RunState<GameClock>().instance = this;
  object().KeepAcrossScenes();
  // Taken now, before the player has had a chance to touch the date.
  BootTime();
}

void WVKNTP::OnApplicationPause(bool paused) {
  if (!paused) return;
  Utils::Log(fmt::format("WVKNTP onPause Called {} scheduleNotificationOnExit: {}", paused,
                         scheduleNotificationOnExit));
  // The flag stays set here, so each further pause logs again; quitting clears it.
  if (scheduleNotificationOnExit) ScheduleNotifications();
}

void WVKNTP::OnApplicationQuit() {
  Utils::Log(fmt::format("WVKNTP onQuit Called {}", scheduleNotificationOnExit));
  if (std::exchange(scheduleNotificationOnExit, false)) ScheduleNotifications();
}

}  // namespace lantern

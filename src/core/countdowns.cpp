/*
 * Steps a clock down by one second per call, drains a bar update by update, and copies a game date
 * into short fields, which stay zero for a null source.
 */
#include "core/countdowns.h"

#include "engine/time.h"

namespace lantern {

void TimeCoolDown::CoolDownSec() {
  if (--second <= 0) {
    --minute;
    second = 59;
  }
  if (minute <= 0 && hours > 0) {
    minute = 59;
    --hours;
  }
}

void TimeValid::Awake() {
  if (!time && object().child_count() > 0) time = object().child(0).Get<Image>();
}

void TimeValid::OnShow(float seconds, Callback when_empty) {
  callback = std::move(when_empty);
  isEnd = false;
  currentTime = maxTime = seconds;
}

void TimeValid::Update() {
  if (isEnd) return;
  if (currentTime > 0) {
    currentTime -= Time::Delta();
    // maxTime is above zero here, as currentTime starts from it and only falls.
    time->fill_amount = currentTime / maxTime;
    return;
  }
  // Set before the call, since OnShow inside the callback clears it for a new run.
  isEnd = true;
  // A copy, since the callback may show the bar again.
  if (const Callback finished = callback) finished();
}

ShortTimeInGame::ShortTimeInGame(const TimeInGame* source) {
  if (!source) return;
  d = source->Day;
  mo = source->Month;
  y = source->Year;
  h = source->Hours;
  mi = source->Minutes;
  s = source->Second;
}

}  // namespace lantern

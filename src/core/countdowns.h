// Small relatives of the timers: a countdown by the second, a bar that runs empty, and a short
// date.
#pragma once

#include "engine/image.h"
#include "progress/time_in_game.h"

namespace lantern {

struct TimeCoolDown {
  TimeCoolDown(int hour, int min, int sec) : hours(hour), minute(min), second(sec) {}

  void CoolDownSec();
  bool isFinishCount() const { return hours < 0 || minute < 0 || second < 0; }
  int GetSecondTime() const { return hours * 3600 + minute * 60 + second; }

  int hours;
  int minute;
  int second;
};

// Empties a bar over some seconds, then calls back once.
class TimeValid final : public Component {
 public:
  // Without a bar of its own, takes the image on its first child.
  void Awake() override;
  void OnShow(float seconds, Callback when_empty);

  Handle<Image> time;

 private:
  void Update() override;

  float currentTime = 0;
  float maxTime = 0;
  Callback callback;
  bool isEnd = false;
};

struct ShortTimeInGame {
  explicit ShortTimeInGame(const TimeInGame* source);

  int d = 0;
  int mo = 0;
  int y = 0;
  int h = 0;
  int mi = 0;
  int s = 0;
};

}  // namespace lantern

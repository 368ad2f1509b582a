// A level's goal, as a line on the level-start popup and as a counter that runs down.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace lantern {

class Animator;
class Image;
class Text;
struct Sprite;

enum class LevelObjectiveTypes : std::uint8_t { MINKILLS };

class GoalPreview final : public Component {
 public:
  static Handle<GoalPreview> SpawnInstance();

  // Writes the line, and sizes it to fit.
  void SetIcon(LevelObjectiveTypes objective, int value, std::string_view specify, int goal_index);

  Handle<Text> goal_text;
  Handle<Image> goal_icon;
  const Sprite* minkills = nullptr;
};

class WVKLevelObjectives final : public Component {
 public:
  // The kind's name, the target (0 when it is no number) and a remark.
  void Init(std::string_view o, std::string_view i, std::string s);
  void UpdateCounter(int amt);
  bool Completed() const { return achieved >= i_param; }
  void OnRemainingMovesChange();
  void ResetAchievement() { achieved = 0; }

  LevelObjectiveTypes objective = LevelObjectiveTypes::MINKILLS;
  std::string s_param;
  int i_param = 0;
  int achieved = 0;

  Handle<Text> counter;
  Handle<Image> icon;
  Handle<Image> completed;
  Handle<Animator> icon_pulse_animator;
  const Sprite* killcount = nullptr;
};

// Beside a WVKLevelObjectives: stills the icon when its animation says that it has settled.
class UIGoalPulse final : public Component {
 public:
  void OnStarSettled();

  void Start() override { objective = object().Get<WVKLevelObjectives>(); }
  void OnMessage(const Message& message) override;

 private:
  Handle<WVKLevelObjectives> objective;
};

}  // namespace lantern

/*
 * Writes a level's goal for the start popup and counts it down in play. WVKLevelObjectives reads
 * its target in Init, and UpdateCounter moves achieved towards it and swaps the number for the
 * completed mark at the end. OnRemainingMovesChange starts the icon's pulse, and UIGoalPulse stops
 * it when the animation's message arrives.
 */
#include "level/goals.h"

#include <algorithm>
#include <stdexcept>

#include "core/saturate.h"
#include "core/strings.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "text/localise.h"

namespace lantern {

Handle<GoalPreview> GoalPreview::SpawnInstance() {
  return Instantiate("Prefabs/LevelStartGoalPrefab").Get<GoalPreview>();
}

void GoalPreview::SetIcon(LevelObjectiveTypes objective, int value, std::string_view /*specify*/,
                          int /*goal_index*/) {
  constexpr float kIconRoom = 60;
  UseLanguageSpacing(*goal_text);
  if (objective == LevelObjectiveTypes::MINKILLS) {
    goal_icon->sprite = minkills;
    goal_text->text = DB::COPY().level_start_defeatmonsters().Vars({value});
  }

  // Measured after the text and its spacing are set, or the size would fit the old words. Words
  // 100 wide make a line of 160, with their centre at 110.
  const Vec2 words = goal_text->PreferredSize();
  object().size = {words.x + kIconRoom, kIconRoom};
  goal_text->object().size = words;
  goal_text->object().SetLocalPosition({words.x / 2 + kIconRoom, 0, 0});
  goal_icon->object().anchored_position.x = -20;
}

void WVKLevelObjectives::Init(std::string_view o, std::string_view i, std::string s) {
  if (o != "MINKILLS") throw std::invalid_argument("there is no goal named " + std::string(o));
  objective = LevelObjectiveTypes::MINKILLS;
  // A target that is no number becomes 0, so the goal is complete from the start.
  i_param = ParseInt(i).value_or(0);
  s_param = std::move(s);
  achieved = 0;
  icon->sprite = killcount;
  // A step of 0 only draws the counter.
  UpdateCounter(0);
}

void WVKLevelObjectives::UpdateCounter(int amt) {
  // At 8 of 10 a step of 5 gives 13, shown as 0 left; later steps are ignored.
  if (!Completed()) achieved = SaturatingAdd(achieved, amt);
  // A last step may go past the target.
  const int left = Completed() ? 0 : i_param - achieved;
  counter->text = std::to_string(left);
  completed->object().SetActive(left == 0);
  counter->object().SetActive(left != 0);
}

void WVKLevelObjectives::OnRemainingMovesChange() {
  if (Completed()) return;
  icon_pulse_animator->SetEnabled(true);
  icon_pulse_animator->Play("PulseGoal");
}

void UIGoalPulse::OnStarSettled() { objective->icon_pulse_animator->SetEnabled(false); }

void UIGoalPulse::OnMessage(const Message& message) {
  if (message.name == "OnStarSettled") OnStarSettled();
}

}  // namespace lantern

// The last of the result screens, shown when the hero has gained a level: the player spends all
// waiting points on one stat, watches it count up, and goes on to the next scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "level/level_names.h"
#include "progress/saved_field.h"

namespace lantern {

class Animator;
class Button;
class Image;
class Text;
class WVKCharacterBase;

// Stats are numbered 0 for attack, 1 for defence and 2 for health.
class PopupLevelup final : public Component {
 public:
  // Saved with the hero's level, so that quitting before the choice does not cost the points.
  static constexpr Inventory::IntField points_available{{"Stats", "Points"}};

  // Where a tall screen puts the rectangles at the hero's sides.
  static constexpr Vec2 kTallAnchors{0.625f, 0.365f};
  static constexpr float kTallHeight = 240;

  static Handle<PopupLevelup> SpawnInstance();

  void Start() override;
  void OnMessage(const Message& message) override;

  void OnWindowLoaded();
  void EnableStatButtons();
  // Only the first choice counts.
  void SelectStat(int stat_index);
  void OnPulseCompleted();
  void ShowNewStat(int stat, int value);
  void UpdateParchmentButtons();
  void ShowHero();
  void LoadNextLevel();

  Handle<Animator> levelup_animator;
  Handle<Animator> stat_hp_animator, stat_att_animator, stat_def_animator;
  std::vector<Handle<Button>> stat_buttons;
  Handle<Text> level_text;
  std::string level_up_panel_sound = "LEVELUP";
  std::string new_stat_sound = "LEVELUPSTAT";
  Handle<Image> fadeout;
  // What each stat would gain, and its value.
  Handle<Text> upgrade_att_text, upgrade_def_text, upgrade_hp_text;
  Handle<Text> att_textpro, def_textpro, hp_textpro;
  Color upgraded_color, current_colour, outline_colour;
  Handle<Object> stats_background, stats_left_rect_transform, stats_right_rect_transform;
  Handle<Object> leftIcons1, leftIcons2, rightIcon;
  Vec3 hero_position{0};
  eWVKLevelNames level_to_Load_next = eWVKLevelNames::_1_WorldMap;
  // Borrowed from the character pool.
  Handle<WVKCharacterBase> hero;
  float audio_fade_speed = 1.2f;

 private:
  std::array<Handle<Text>, 3> ValueTexts() const { return {att_textpro, def_textpro, hp_textpro}; }
  std::array<Handle<Animator>, 3> Pulses() const {
    return {stat_att_animator, stat_def_animator, stat_hp_animator};
  }
  void WorkOutGains();
  void FitTallScreen();
  Routine ApplyStatUpgrade();
  Routine FadeAudioThenLoadLevel();

  // -1 until the choice.
  int selected_stat = -1;
  std::array<int, 3> starting_stats{}, final_stats{}, gained_stats{};
  // The count is over, so the pulse may end with its round.
  bool monitor_pulse = false;
};

}  // namespace lantern

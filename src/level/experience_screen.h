// The first screen after a level of the world map is won. It stores the level's records and counts
// the experience into the hero's bar; when it has gone, the battle shows the level-complete screen.
//
// Its clips call StartTrumpets when it has come in and VictoryScreenCanClose when it has left.
#pragma once

#include <string>

#include "engine/audio.h"
#include "frontend/back_button.h"

namespace lantern {

class Animator;
class Image;
class Text;

// Up to twice the experience, the nearer the overkill comes to it.
int WithOverkillBonus(int experience, float overkill);

class VictoryScreen final : public Component, public IBackButton {
 public:
  static constexpr float kTallScreenScale = 1.15f;

  // The experience that the hero's present level spans.
  static int max_points();

  void Start() override;
  void OnMessage(const Message& message) override;

  // Stores the level's experience and records, once. The screen does so when it starts at the
  // latest.
  void AwardLevel();
  void StartTrumpets();
  // Finishes the count, or leaves when it is finished.
  void OnContinueClicked();
  void VictoryScreenCanClose();
  void CalculateXPIncrement(float extra_xp);
  void UpdateCurrentPoints();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  Handle<Animator> victory_animator;
  Handle<Animator> trumpets_animator;
  Handle<Text> points_text;
  Handle<Text> current_value_text;
  std::string xp_counter_id = "XPCOUNTER";
  Handle<Object> skip_button;
  Handle<Object> continue_button;
  AudioClip victory_music;
  Handle<Image> xp_bar;
  // Still to be counted, and already above the start of the hero's level.
  float xp_earned = 0;
  float xp_progress = 0;
  eBackButtonFocus Focus = eBackButtonFocus::XP;
  // What one frame of the count moves.
  float CounterDecrement = 0;

 private:
  void AddOverkillBonus();
  void AwardExperience(int level_id);
  void StoreRecords(int level_id);
  Routine CountDown();
  Routine SkipToTheEnd();
  void Count(float amount);

  // Where the bar stands once all is counted. Progress is worked back from it, so that rounding
  // cannot make a count end anywhere else than a skip.
  double final_progress_ = 0;
  RoutineHandle counting_;
  bool awarded_ = false;
};

}  // namespace lantern

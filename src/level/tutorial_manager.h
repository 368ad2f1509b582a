// The first level's lesson. In each step a card explains the move, every tile but one prescribed
// chain is faded, and a hand slides along that chain until the player has dragged it.
// The battle starts the steps and the board enforces them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace lantern {

class CanvasGroup;

class TutorialManager final : public Component {
 public:
  // Made on first use and kept across scenes.
  static Handle<TutorialManager> GetInstance();
  // Empty before that.
  static Handle<TutorialManager>& Instance();
  // Also set between two steps, when the board takes no press at all.
  static bool& tutorial_active();
  // The names of the prescribed tiles, in chain order; empty outside a step.
  static std::vector<std::string>& required_chain_tiles();
  // The steps started in this run.
  static int& tutorialStep();
  // A step is showing, and that tile is no part of it.
  static bool KeepsFaded(std::string_view tile_name);

  void Awake() override;
  void OnDestroy() override;

  bool CheckHasTutorial() const;
  // Starts a step. The chain is given as columns and rows: "1_0|2_0|2_1".
  void HandSlide(const std::string& text);
  void HideTutorial();
  void FadeTiles(bool outValue);
  void OverrideTileFades(const std::string& text);
  Routine SlideHand(float speed);

  // Holds the hand and the overlay groups.
  Handle<CanvasGroup> lesson;
  Handle<Object> hand;
  // One for each step.
  std::vector<Handle<Object>> tutOverlayGroups;
  std::vector<Vec3> slide_path;
  float slide_speed = 0;
  bool hand_sliding = false;

 private:
  void Update() override;
  void PutAway();

  RoutineHandle slide_;
};

}  // namespace lantern

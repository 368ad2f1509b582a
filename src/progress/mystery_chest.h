// The mystery chest of the world map. It counts down to its next gift by the game clock, glows when
// the gift is ready, and pays it at a tap. Its panel slides onto the map once five stages are open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ease.h"
#include "engine/object.h"
#include "level/level_names.h"

namespace lantern {

class Animator;
class Text;
class UIMysteryBoxReveal;

enum class eWVKProbabilityOrder { COINS, STAT, Count };

// The kind on which a draw of 0 to 99 falls. The first running sum that reaches the draw wins, so
// weights of 90 and 10 give coins 91 times in 100.
eWVKProbabilityOrder GiftKindAt(const std::vector<int>& weights, int draw);

// What a claim paid: coins, or one level of a stat.
enum class MysteryGift { kCoins, kAttack, kDefense, kHealth };

class WVKMysterboxSelect final : public Component {
 public:
  static constexpr int kGiftCoins = 1000;

  void SetTimer();
  // Restarts the countdown, and saves.
  void ForceTimerTo(int seconds);
  void EnableMysteryGift();
  void DisableMysteryGift();
  void TestLockedStatus();
  void OnPauseResume();
  void FetchProbabilityList();
  eWVKProbabilityOrder SelectGiftByprobability() const;
  void OnPointerClick();

  void OnEnable() override;
  void Start() override;

  // Raised when the gift is paid and saved.
  Event<MysteryGift> onClaimed;

  Handle<UIMysteryBoxReveal> mb;
  Handle<Object> sunburst_object;
  Handle<Object> sunburst;
  Handle<Animator> mystery_box;
  Handle<Text> chest_text;
  // Of the glow, in degrees per second.
  float normal_speed = 0;
  float fast_speed = 0;
  std::string locked_sound = "MYSTERYLOCKED";
  std::string unlocked_sound = "MYSTERYAVAILABLE";

 private:
  void Update() override;
  void ShowGift(bool ready);
  void Claim();

  // Seconds left; negative once the gift is waiting.
  std::int64_t timer = 0;
  float current_speed = 0;
  std::vector<int> current_probability_list;
  bool giftReady = false;
  bool updating_timer = false;
};

class UIMysteryBoxReveal final : public Component {
 public:
  // How far the panel moves aside on a tall screen.
  static constexpr Vec2 kTallShift{-50, -20};

  void OnSceneSelect(eWVKLevelNames scene);
  void OnDelayedSceneSelect(eWVKLevelNames scene);

  void Awake() override;
  void Start() override;

  // Slides in at every visit.
  bool debug_mode = false;
  // Slides per second.
  float speed = 1;
  Ease curve = Ease::kLinear;
  Handle<WVKMysterboxSelect> mb;
  // Anchored positions.
  Vec2 starting_pos{220, 700};
  Vec2 target_pos{220, 500};

 private:
  void Update() override;
  void _OnDelayedSceneSelect();
  bool HasSlidIn() const;
  void ShowIfEarned();

  bool show_gradually = false;
  float curve_pos = 0;
  Vec2 difference{0};
};

}  // namespace lantern

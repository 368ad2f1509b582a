// The level-complete screen of the world map. It unlocks the next level, counts the score up and
// showers the reward; it leads on to the level-up popup when stat points wait, or else to the
// loading scene.
#pragma once

#include <string>
#include <vector>

#include "core/state_machine.h"
#include "frontend/back_button.h"

namespace lantern {

class Animator;
class Button;
class Image;
class Text;
class WVKStarAward;
struct Sprite;

class WVKLevelVictory : public Component, public IBackButton {
 public:
  enum class eProgressState {
    SlidingIn,
    Countscore,
    ShowMovesLeft,
    AwardMovesLeftBonus,
    ShowRewardsBanner,
    Idle,
    Close,
  };

  // How far the screen moves its panel up when it starts.
  static constexpr float kPanelRise = 900;

  static Handle<WVKLevelVictory> SpawnInstance();
  // The coins that this screen pays. Set it before the shower; it is 0 again once the screen goes.
  static int& gold_bonus();
  // Pays so much of it before the screen is there. The first shower pays only what is left.
  static void PayInAdvance(int coins);
  // Points per frame, so that any score is counted in about half a second to three.
  static int DetermineCounterSpeed(int source);

  void Start() override;
  void OnDestroy() override;

  void SetState(eProgressState next);
  void BeginCounter() { SetState(eProgressState::Countscore); }
  void AddPointToScore(int amt);
  void SkipTheEntireThing();

  // The ways out.
  void OnCloseGameOverScreenClick();
  void ShowLevelUp();
  void SlidingWindowClosed() { ShowLevelUp(); }
  void CloseWindow();

  // Moments that a clip may report; the screen has nothing to do at either.
  void StarSlammedDown() {}
  void FinishedDisplayingScreen() {}

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  // coin_reward.cpp: the shower, and the video that doubles it.
  void doShowRewards();
  Routine CoinShower(bool coin_doubler);
  Routine AnimateCoinToTarget(Handle<Object> source, Vec3 destination, float time, bool doubled);
  void UpdateGoldLootTally(bool gold_bonus_version);
  Routine _animateDoubler();
  void WatchVideo();
  void OnAdResponseSetup();
  void OnAdCleanup();
  void OnAdDisplayed();
  void OnAdClosed();
  void OnAdDidntPlay();

  Handle<Object> replaykit_button;
  Handle<Animator> loot_animator;
  Handle<Animator> game_over_screen_animator;
  Handle<Object> screen_progress;
  Handle<Object> loot_heart_obj;
  // The coins fall towards it, as its children.
  Handle<Object> loot_gold_obj;
  Handle<Object> continue_button;
  Handle<Object> rewards_banner_object;
  Handle<Object> video_rewards_object;
  Handle<Object> moves_left_obj;
  std::vector<Handle<WVKStarAward>> stars;
  Handle<Text> score_text;
  Handle<Text> best_score_text;
  Handle<Text> loot_gold_text;
  Handle<Button> star_screen_skip_button;
  const Sprite* coin_shower_icon = nullptr;
  std::string coins_counter_id;
  int count_incrementer = 9;
  float post_complete_recording_delay = 1;
  float delay_before_countdown = 0.75f;
  float audio_fade_speed = 0.6f;
  Handle<Image> FadeToBlack;
  // Of the running shower, not yet arrived.
  int coins_left = 0;
  int cur_points = 0;
  int star_count = 0;
  int best_score = 0;
  bool stars_completed = true;
  bool counters_completed = false;
  bool video_ad_success = false;
  bool video_ad_closed = false;
  QZT::qztStateMachine<eProgressState> state;
  bool do_coin_jiggle = false;
  int current_tally = 0;
  int bonus_per_coin = 0;
  float golden_shower_drop_speed = 0.2f;
  std::string coin_rain_audio = "COIN";
  eBackButtonFocus Focus = eBackButtonFocus::Victory;

 protected:
  virtual void onSetStateShowMovesRemaining();
  virtual void onSetStateCountScore();

 private:
  void BuildStates();
  void onSetStateSlidingIn();
  void onSetStateAwardMovesLeftBonus() { StartRoutine(CountDownMovesLeft()); }
  void onSetStateShowRewardsBanner() { SetState(eProgressState::Idle); }
  void onSetStateIdle();
  Routine startScoreCountdown();
  Routine AddPoint(int val);
  Routine CountDownMovesLeft();
  Routine WaitBeforeStoppingRecording();
  Routine FadeAudioThenLoadLevel();
  void ShowBestScore();
  void StoreStars() const;
  void DropCoin(int number, bool doubled);
  void ShowTally(int coins);
};

}  // namespace lantern

// The world map's screen for a lost level. The player gives up, which leads to the loading scene,
// or watches a video, once in a level, and fights on.
#pragma once

#include "frontend/back_button.h"

namespace lantern {

class Button;
class Image;
class Text;
class UIPanelSlide;

class WVKLevelGameOver : public Component, public IBackButton {
 public:
  enum class eGameOverScreen { OutOfMoves, Revive };

  // There is one screen for both kinds.
  static Handle<WVKLevelGameOver> SpawnInstance(eGameOverScreen kind = eGameOverScreen::Revive);
  // From the screen's start until its panel has slid out.
  static bool& revive_screen_open();
  // The number of the next line of encouragement.
  static int& reviveTextCounter();

  void Start() override;
  void OnDestroy() override;

  void OnGiveUp() { CloseWindow(); }
  void OnCloseGameOverScreenClickVideo();
  // Does nothing until the hero is revived.
  void OnCloseGameOverScreenClick();
  void Revive() { play_video = false; }
  void CloseWindow();
  void SlidingWindowClosed();

  // Listens for the outcome of one video on the event hub.
  void OnAdResponseSetup();
  void OnRevived();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  Handle<Object> screen_lost_moves_obj;
  Handle<Object> screen_lost_health_obj;
  Handle<Object> cash_parent_obj;
  Handle<Object> coinshower_origin;
  Handle<Object> coinshower_destination;
  Handle<Button> video_rewards_button;
  Handle<Object> HalfPowerObject;
  Handle<Text> revive_cost;
  Handle<Image> FadeToBlack;
  Handle<Image> revive_25_image;
  Handle<Image> revive_50_image;
  Handle<Image> revive_button_image;
  float window_popped_up_at = 0;
  float played_for = 0;
  float audio_fade_speed = 0.6f;
  Handle<Text> revive_message;
  Handle<UIPanelSlide> slider;
  int reviveTextsCount = 0;
  bool play_video = false;
  bool video_ad_success = false;
  eBackButtonFocus Focus = eBackButtonFocus::GameOver;

 private:
  void ShowEncouragement();
  Routine FadeAudioThenLoadLevel();
  void OnAdCleanup();
  void OnAdDisplayed();
  void OnAdDidntPlay();
  void OnAdClosed();
};

}  // namespace lantern

// Offers the choice over a dizzy enemy: mercy, or the finishing move for a rewarded video. It stays
// open through a video that fails or is skipped.
#pragma once

#include "core/singleton.h"

namespace lantern {

class Button;

class UIFatality final : public SingletonMono<UIFatality> {
 public:
  // The video comes before the choice, or the choice before the video.
  static constexpr int kVideoFirst = 1;
  static constexpr int kChoiceFirst = 2;

  void Awake() override;

  void ShowPanel(int type);
  void HidePanel(bool mercy);
  void OnWatchAds();
  void OnFatality();

  Handle<Object> background;
  Handle<Object> showFatality;
  Handle<Object> selectFatalityUI1;
  Handle<Object> selectFatalityUI2;
  Handle<Button> mercyButton;
  Handle<Button> fatalityButton;
  int showType = 0;

 private:
  void OnVideoWatched();
};

}  // namespace lantern

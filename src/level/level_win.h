// The screen after a won level. Its buttons pay the reward, tripled for a video, and lead back to
// the menu. Some test segments also fill a gift bar here, which gives a skin every fifth win.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/scene.h"

namespace lantern {

class Button;
class Slider;
class Text;

class UILevelWin final : public Component {
 public:
  // How full the gift bar is, from 0 to 1.
  static float percentGiftSkin();
  static void SetPercentGiftSkin(float value);

  // A scene has one win, so the screen is set up once: coming back from the settings must neither
  // report it again nor move the gift bar on.
  void Awake() override;

  void OnContinue();
  void OnWatchAds();

  // Puts a pulsing claim button in place of the gift bar.
  void setGiftSkin();
  void claimSkin();
  void ChangeSkin(int id);

  Handle<Button> continueBtn;
  Handle<Button> watchAdsBtn;
  Handle<Text> levelWinText;
  Handle<Text> rewardNormal;
  Handle<Text> rewardBonus;
  // Its third child is the percentage.
  Handle<Slider> sliderGiftSkin;
  Handle<Button> btnClaimSkin;
  Handle<Object> iconSkin;
  // Where the given skin's picture goes; its parent is the popup.
  Handle<Object> skinGift;
  std::vector<Template> cardImgs;

 private:
  void SetUpGiftBar();
  void ShowGiftProgress(float value);
  int BonusReward() const;
  void PayAndLeave(int gold);

  int rewardCount = 0;
  std::vector<int> skinLock;
  bool paid_ = false;
};

}  // namespace lantern

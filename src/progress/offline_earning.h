// Pays gold for every whole hour that the player was away, or three times as much for a video. The
// advertisement service counts the minutes and opens this screen.
#pragma once

#include "engine/component.h"

namespace lantern {

class Button;
class Text;

class UIOfflineEarning final : public Component {
 public:
  void OnEnable() override;
  void Start() override;

  void CollectReward(bool isBonus);

  Handle<Text> offlineTime;
  Handle<Text> rewardText;
  Handle<Text> bosnusText;
  Handle<Button> watchAdsButton;
  Handle<Button> continueButton;

 private:
  int BonusEarning() const;
  void Pay(int gold);

  // Fixed when the screen opens.
  int currentOffEarn = 0;
};

}  // namespace lantern

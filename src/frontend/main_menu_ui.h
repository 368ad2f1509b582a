// The panel over the waiting hero: the next level, the three upgrades, and the ways to the skins
// and to removing advertisements. A player who has won nothing yet is sent straight into the fight.
#pragma once

#include <array>

#include "engine/component.h"
#include "frontend/upgrades.h"

namespace lantern {

class Button;
class Text;

class UIMainMenu final : public Component {
 public:
  // One of the three ways in which an upgrade is offered.
  struct Offer {
    Handle<Object> group;
    Handle<Text> value;
    // A video has no price, and what is off has no button.
    Handle<Text> cost;
    Handle<Button> button;
  };
  struct Row {
    Offer gold;
    Offer video;
    Offer off;
    Handle<Text> level;
  };

  // One upgrade for a video on each stay in the menu.
  static bool& canUpgradeeByAds();

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // With `forcePlay` the upgrades are left out.
  void RefreshMainMenu(bool forcePlay);
  // `type` is 0 for health and 1 for attack.
  void RefreshUpgrateLV(int type, int level);

  void PlayGame();
  void OpenChangeSkin();
  void onNoAdsClick();

  void UpgradeOfflineEarnGOLD();
  void UpgradeATKLevelGOLD();
  void UpgradeHPLevelGOLD();
  void UpgradeOfflineEarnADs() { UpgradeForVideo(Upgrade::kOfflineEarnings); }
  void UpgradeATKLevelADS() { UpgradeForVideo(Upgrade::kAttack); }
  void UpgradeHPLevelADS() { UpgradeForVideo(Upgrade::kHealth); }

  Row& row(Upgrade upgrade) { return rows_.at(static_cast<std::size_t>(upgrade)); }
  const Handle<Button>& hpButton() { return row(Upgrade::kHealth).gold.button; }

  Handle<Text> stageMenuText;
  Handle<Object> upgradeGroup;
  Handle<Button> playButton;
  Handle<Object> playText;
  // The parts of the fight, hidden while the menu shows.
  Handle<Object> overlayBg;
  Handle<Object> boardBg;
  Handle<Button> changeSkinButton;
  Handle<Button> noAdsButton;

 private:
  Routine OfferPlay(bool forcePlay);
  void RefreshRow(Upgrade upgrade);
  void UpgradeForGold(Upgrade upgrade);
  void UpgradeForVideo(Upgrade upgrade);
  void LeadOnToSkins();

  std::array<Row, 3> rows_;
};

}  // namespace lantern

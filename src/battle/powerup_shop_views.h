// The pieces of the powerup screen: an equip slot, a card, and the overlay that teaches equipping.
#pragma once

#include "engine/object.h"

namespace lantern {

class HPowerup;
class Image;
struct Sprite;
class Text;
class UIPowerupIcons;
namespace DBTypes {
struct POWERUPS;
}

class UIPowerupElement final : public Component {
 public:
  static Handle<UIPowerupElement> SpawnInstance(int slot, HPowerup& screen, Object& parent);

  void SetSelected(bool selected, const Sprite* sprite, const DBTypes::POWERUPS* row);
  void BuyOneItem() const;
  // Sells one unit back at its price. The slot is given up with the last.
  void DoRefund();
  // Shows the stock.
  void RefreshCoins() const;
  int CurrentStock() const;

  Handle<HPowerup> element_group;
  // The looks of a filled and of an empty slot.
  Handle<Object> Selected;
  Handle<Object> Unselected;
  Handle<Image> icon;
  Handle<Text> description;
  Handle<Text> counter;
  // True while the slot is empty.
  bool selectable = true;
  const DBTypes::POWERUPS* powerup = nullptr;
  int id = 0;
  // Raised whenever the slot has shown its stock anew.
  Event<> onCounted;
};

class SSPowerupSelect final : public Component {
 public:
  void ShowPowerupInfo(const DBTypes::POWERUPS& row);
  void Equip() const;

  Handle<HPowerup> element_group;
  Handle<Text> description;
  Handle<Text> powerup_name;
  Handle<Text> equip_cost_text;
  Handle<Image> powerup_icon;
  Handle<UIPowerupIcons> powerups_icons;
  const DBTypes::POWERUPS* powerup = nullptr;
};

// Covers the open powerup screen, and turns a tap anywhere into one on the first card.
class ForcePowerupEq final : public Component {
 public:
  static Handle<ForcePowerupEq> SpawnInstance();

  void OnPointerClick() const;
  void ContinueTutorial();

  void Start() override;

  Handle<SSPowerupSelect> first_powerup;
};

}  // namespace lantern

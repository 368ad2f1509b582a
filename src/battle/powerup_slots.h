// The four powerup slots under the board. A filled one spends a unit at a press; an empty one opens
// the powerup screen in the middle of the fight.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"

namespace lantern {

class Animator;
class Button;
class Image;
struct Sprite;
class Text;
class UIPowerupIcons;
namespace DBTypes {
struct POWERUPS;
}

class GPBottomScroll final : public Component {
 public:
  // Spends a unit, if the fight is waiting for the player's move.
  void UsePowerup();
  // Shows the powerup, or none. The caller sets its units next.
  void SetSpell(const DBTypes::POWERUPS* row);
  void SetStock(int amount);
  void UpdateStock(int change);
  // Catches up with the save. A slot that is left empty takes an equipped powerup that none shows.
  void UpdatePowerupsPostStoreClosed();
  void OnStoreClosed();

  void OnEnable() override;
  void Start() override;

  std::string casting_sound = "POWERUPUSE";
  Handle<UIPowerupIcons> icons;
  Handle<Image> empty_icon;
  Handle<Image> icon;
  // For `empty_icon`: the slot can open the screen, or it cannot.
  const Sprite* plus_icon = nullptr;
  const Sprite* minus_icon = nullptr;
  Handle<Button> store_button;
  Handle<Text> powerup_name;
  Handle<Text> counter_text_;
  // Has the integer parameter "Stock".
  Handle<Animator> tile_animator;
  int stock = 0;
  const DBTypes::POWERUPS* powerup = nullptr;
  int _id = 0;

 private:
  void TakeAnUnshownPowerup();
};

class GPPowerupManager final : public Component {
 public:
  using Slots = std::array<Handle<GPBottomScroll>, 4>;

  // Those of the manager that started last.
  static Slots& scrolls();

  void OpenShop(int slot) const;

  void Start() override { scrolls() = bottom_scrolls; }

  Slots bottom_scrolls;
};

}  // namespace lantern

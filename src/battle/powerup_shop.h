// The powerup screen: the owned powerups as cards, four to a page, and four slots to equip them in.
// A card's button equips its powerup and buys one unit; a slot's button sells one back.
//
// On the map the fast fade opens it, on the way to a level. In a fight a slot under the board does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/powerup_shop_state.h"
#include "engine/object.h"
#include "frontend/back_button.h"

namespace lantern {

class SSPowerupSelect;
struct Sprite;
class UIPowerupElement;
class UIPowerupIcons;
namespace DBTypes {
struct POWERUPS;
}
namespace QZT {
class qztPagination;
}

class HPowerup final : public Component, public IBackButton, public PowerupShopState {
 public:
  static constexpr int kCardsToAPage = 4;
  // On a tall screen the map's copy shrinks its parts by these.
  static constexpr float kTallScale = 0.8f;
  static constexpr float kTallCoinScale = 0.75f;

  // Empty until a screen has woken. A second one destroys itself.
  static Handle<HPowerup> _instance();
  static Handle<HPowerup> SpawnInstance();
  // The slot under the board that opened it, until that slot has refreshed itself.
  static std::optional<int>& opened_by_slot();
  // The last filled equip slot; -1 when none is.
  static int& SelectableSlot();

  static bool PlayingGame();
  static bool UsesTallLayout();
  // The fields of the save's node of owned powerups, less the node's own id.
  static int OwnedCount();
  // The equipped powerups in order. One without stock is dropped from the save.
  static std::vector<const DBTypes::POWERUPS*> LoadPowerupsFromInventory();
  // Opens it on the map.
  static void ShowStock();

  // Fills the cards and slots from the save.
  void Init();
  void ShowPage(int page);
  void Equip(const DBTypes::POWERUPS& powerup, const Sprite* sprite);
  void RemoveItemFromTheTop(int slot);
  // After coins have changed hands, so that a quit on this screen loses nothing that was paid for.
  void SaveTrade() const;
  // The units of a powerup that is not equipped are lost here.
  void SaveStockToInventory() const;
  void OnBackButtonPressed();
  void OnContinuePressed();
  void Fade(bool and_disable);
  // Leaves nothing to do but continue.
  void ForceContinue();
  void SetFocus();
  void PrintEquippedElements(std::string_view prefix) const;

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override {}

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  Handle<Object> scene_root;
  Handle<Object> topBackground;
  Handle<Object> coinObject;
  Handle<Object> powerup_item_parent;
  Handle<Object> element_parent;
  Handle<Object> bottomObject;
  Handle<Object> block_all;
  Handle<Object> continue_button_obj;
  Handle<Object> back_button;
  Handle<QZT::qztPagination> pagination;
  Handle<UIPowerupIcons> powerup_icons;
  std::string equip_sound = "EQUIP";
  eBackButtonFocus Focus = eBackButtonFocus::Powerup;

  std::vector<Handle<UIPowerupElement>> elements;
  std::vector<Handle<SSPowerupSelect>> powerup_item_view;
  // The owned ones, the newest first.
  std::vector<const DBTypes::POWERUPS*> powerups;

 private:
  void FitTallScreen();
  void MakeCards();
  void showStock();
  void GuideOnwards();
  void WriteEquippedSlots() const;
  Routine FadeNextFrame(bool and_disable);

  eBackButtonFocus PreviousFocus = eBackButtonFocus::NONE;
};

}  // namespace lantern

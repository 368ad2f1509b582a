// The skins screen: a card for each of the hero's skins, to be bought and to be put on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/scene.h"

namespace lantern {

class Button;
class Text;

// Drives one card, whose parts it finds by their names.
class SkinItemUI {
 public:
  using SkinCallback = std::function<void(int skin)>;

  SkinItemUI(Object& card, SkinCallback change, SkinCallback buy);
  // The card's buttons point back at it.
  SkinItemUI(const SkinItemUI&) = delete;
  SkinItemUI& operator=(const SkinItemUI&) = delete;

  void SetData(const Template& picture, const std::string& name, int skin, int price);
  // An owned skin shows its name and can be chosen; any other shows its price.
  void Refresh();
  void SetSelelected(bool selected);
  void Disable();
  // Moves the buy button under `parent`, centred there at its present height.
  Object& DetachBuyButton(Object& parent);

  Handle<Object> root;
  Handle<Object> skinImg;
  Handle<Text> skinName;
  Handle<Text> skinCost;
  Handle<Button> buyBtn;
  Handle<Object> selectedSkin;
  Handle<Button> btn;
  int heroID = 0;
};

class UIChangeSkin final : public Component {
 public:
  void OnEnable() override;

  void SetSelectedSkin(int id);
  void ChangeSkin(int id);
  // Does nothing when the gold is short.
  void BuySkin(int index);

  // At least one of each for every skin.
  std::vector<Handle<Object>> cards;
  std::vector<Template> cardImgs;
  Handle<Text> currentSkinName;

 private:
  void PointAtFirstPurchase();

  std::vector<std::unique_ptr<SkinItemUI>> uiList;
};

}  // namespace lantern

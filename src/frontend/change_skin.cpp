/*
 * Fills the skin cards, sells skins for gold and puts them on. UIChangeSkin keeps a SkinItemUI for
 * each skin, whose buttons call back into ChangeSkin and BuySkin with the card's heroID. Ownership
 * is asked of Skins and the gold of PlayerDataPrefs, so a card shows a change only after Refresh.
 */
#include "frontend/change_skin.h"

#include "core/button_listeners.h"
#include "core/strings.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "engine/text.h"
#include "frontend/skins.h"
#include "frontend/ui_manager.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

// Searches the whole subtree and takes the first match. A missing part is a fatal error, so the
// constructor has no null to handle.
Object& PartOf(Object& card, const std::string& name) {
  for (Object* part : card.Subtree()) {
    if (part->name == name) return *part;
  }
  throw FatalError("The skin card " + card.name + " has no part named " + name);
}

}  // namespace

SkinItemUI::SkinItemUI(Object& card, SkinCallback change, SkinCallback buy)
    : root(card),
      skinImg(PartOf(card, "CardImg")),
      skinName(PartOf(card, "skin_name").Get<Text>()),
      skinCost(PartOf(card, "Text").Get<Text>()),
      buyBtn(PartOf(card, "Unlock").Get<Button>()),
      selectedSkin(PartOf(card, "CardSelected")),
      btn(card.Get<Button>()) {
  // The listeners hold `this` and read heroID at the press, so SetData can change the skin without
  // adding them again. The card must therefore stay at one address, which the unique_ptr in uiList
  // ensures while that vector grows.
  ButtonCallBack::AddListener(*btn, [this, change = std::move(change)] { change(heroID); });
  ButtonCallBack::AddListener(*buyBtn, [this, buy = std::move(buy)] {
    buy(heroID);
    Refresh();
  });
}

void SkinItemUI::SetData(const Template& picture, const std::string& name, int skin, int price) {
  Skins::ShowPicture(*skinImg, picture);
  skinName->text = ToUpperAscii(name);
  heroID = skin;
  skinCost->text = std::to_string(price);
  Refresh();
}

void SkinItemUI::Refresh() {
  const bool owned = Skins::IsOwned(heroID);
  btn->interactable = owned;
  skinName->object().SetActive(owned);
  buyBtn->object().SetActive(!owned);
}

void SkinItemUI::SetSelelected(bool selected) { selectedSkin->SetActive(selected); }

void SkinItemUI::Disable() {
  skinName->text = "LOCKED";
  btn->interactable = false;
}

Object& SkinItemUI::DetachBuyButton(Object& parent) {
  Object& button = buyBtn->object();
  button.SetParent(&parent);
  button.anchored_position.x = 0;
  return button;
}

void UIChangeSkin::OnEnable() {
  // Comes before the loop, because SetData refreshes each card by its ownership.
  PlayerDataPrefs::HERO_0_UNLOCK.Set(1);
  for (int skin = 0; skin < Skins::Count(); ++skin) {
    cards.at(skin)->SetActive(true);
    // True only the first time a skin is reached. Later openings reuse the card, so its listeners
    // are added once.
    if (skin == std::ssize(uiList)) {
      uiList.push_back(std::make_unique<SkinItemUI>(
          *cards[skin], [this](int id) { ChangeSkin(id); }, [this](int id) { BuySkin(id); }));
    }
    uiList[skin]->SetData(cardImgs.at(skin), Skins::ShownName(skin), skin, Skins::Price(skin));
  }
  for (std::size_t spare = uiList.size(); spare < cards.size(); ++spare) {
    cards[spare]->SetActive(false);
  }
  SetSelectedSkin(PlayerDataPrefs::CURRENT_HERO());
  if (Skins::FirstPurchaseIsDue()) PointAtFirstPurchase();
}

void UIChangeSkin::PointAtFirstPurchase() {
  SkinItemUI& card = *uiList.at(Skins::kFirstForSale);
  // Fetched before the button is detached, as its parent is this screen from then on. The button
  // moves out just for the ShowBlockUI call and then returns to its holder.
  Object& holder = *card.buyBtn->object().parent();
  UIManager::Instance()->ShowBlockUI(true, false, &card.DetachBuyButton(object()), -10);
  card.DetachBuyButton(holder);
}

void UIChangeSkin::SetSelectedSkin(int id) {
  currentSkinName->text = ToUpperAscii(Skins::ShownName(id));
  for (const auto& card : uiList) card->SetSelelected(card->heroID == id);
}

void UIChangeSkin::ChangeSkin(int id) {
  if (id == PlayerDataPrefs::CURRENT_HERO()) return;
  SetSelectedSkin(id);
  Skins::Wear(id);
}

void UIChangeSkin::BuySkin(int index) {
  const int price = Skins::Price(index);
  // Gold equal to the price is enough. Past this check the purchase pays, unlocks and then wears
  // the skin.
  if (PlayerDataPrefs::CURRENT_GOLD() < price) return;
  PlayerDataPrefs::CURRENT_GOLD.Add(-price);
  Skins::Unlock(index);
  ChangeSkin(index);
  const Handle<UIManager> screens = UIManager::Instance();
  // Lifts the block that PointAtFirstPurchase may have put up.
  if (screens->showingBlock) screens->ShowBlockUI(false, false);
}

}  // namespace lantern

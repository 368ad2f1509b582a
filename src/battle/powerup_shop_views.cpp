/*
 * Shows the powerup screen's slots and cards and passes their presses on. A card hands its powerup
 * to HPowerup::Equip, which takes the payment and then has a slot add the unit. A slot refunds by
 * itself, but leaves closing the gap and saving to the screen. The tutorial overlay presses the
 * first card on the player's behalf.
 */
#include "battle/powerup_shop_views.h"

#include "battle/powerup_icons.h"
#include "battle/powerup_rules.h"
#include "battle/powerup_shop.h"
#include "core/events.h"
#include "core/extension_functions.h"
#include "data/db.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "progress/inventory.h"
#include "text/localise.h"

namespace lantern {
namespace {

namespace Rules = WVKExtentionPOWERUPS;

void ShowWords(Text& label, std::string words) {
  label.text = std::move(words);
  UseLanguageSpacing(label);
}

void ShowIcon(Image& image, const Sprite* sprite) {
  image.sprite = sprite;
  image.SetEnabled(sprite != nullptr);
}

// Inventory::SetPowerupStock would also move the equipped slots about.
void WriteStock(const DBTypes::POWERUPS& powerup, int units) {
  // Sets the total rather than adding to it, so callers work out the new count first.
  Inventory::inventory().Seti("Stock", units, powerup.ID);
}

}  // namespace

Handle<UIPowerupElement> UIPowerupElement::SpawnInstance(int slot, HPowerup& screen,
                                                         Object& parent) {
  auto& element = *Instantiate("Prefabs/PowerupCatPrefab", &parent).Get<UIPowerupElement>();
  element.element_group = screen;
  // The id is the slot's fixed place on the screen and also the number it is saved under.
  element.id = slot;
  return element;
}

// The powerup is set before RefreshCoins, which counts that powerup's stock. An empty slot returns
// early, so its counter keeps the old text and onCounted is not raised.
void UIPowerupElement::SetSelected(bool selected, const Sprite* sprite,
                                   const DBTypes::POWERUPS* row) {
  Selected->SetActive(selected);
  Unselected->SetActive(!selected);
  selectable = !selected;
  powerup = selected ? row : nullptr;
  ShowIcon(*icon, powerup ? sprite : nullptr);
  ShowWords(*description, powerup ? powerup->Name() : "");
  if (!powerup) return;
  description->look.extra_line_spacing = DTranslation::lineSpacing() / 100;
  RefreshCoins();
}

int UIPowerupElement::CurrentStock() const {
  return powerup ? Inventory::GetPowerupStock(powerup->ID) : 0;
}

void UIPowerupElement::RefreshCoins() const {
  counter->text = std::to_string(CurrentStock());
  onCounted();
}

// Takes no coins, as HPowerup::Equip has already been paid. The slot must hold a powerup.
void UIPowerupElement::BuyOneItem() const {
  WriteStock(*powerup, SaturatingAdd(CurrentStock(), 1));
}

// The count is read once, before the sale. From 3 units, one is paid back and 2 remain; from 1,
// the slot is given up as well. At 0 nothing is paid, but the slot is still freed.
void UIPowerupElement::DoRefund() {
  if (!powerup) return;
  const int stock = CurrentStock();
  if (stock > 0) {
    Inventory::GetVirtualCurrency(Rules::Cost(*powerup));
    WriteStock(*powerup, stock - 1);
  }
  if (stock > 1) {
    RefreshCoins();
  } else {
    element_group->RemoveItemFromTheTop(id);
  }
  element_group->SaveTrade();
}

// Keeps the row for a later Equip. The turn count is filled into the description, which stays
// blank if the powerup has no copy text.
void SSPowerupSelect::ShowPowerupInfo(const DBTypes::POWERUPS& row) {
  powerup = &row;
  const auto* effect = DB::COPY()[row.ID];
  const int turns = Rules::DurationAtLevel(row, Rules::Level(row));
  ShowWords(*description, effect ? effect->Vars({turns}) : "");
  description->look.horizontal = Align::kCentre;
  ShowWords(*powerup_name, row.Name());
  ShowWords(*equip_cost_text, WVKExtensionFunctions::FormattedCurrency(Rules::Cost(row)));
  ShowIcon(*powerup_icon, powerups_icons->FetchSprite(&row));
}

void SSPowerupSelect::Equip() const {
  // Passes on the picture the card already shows, so the slot needs no lookup of its own.
  if (powerup) element_group->Equip(*powerup, powerup_icon->sprite);
}

Handle<ForcePowerupEq> ForcePowerupEq::SpawnInstance() {
  return Instantiate("Prefabs/ForcePowerupEq").Get<ForcePowerupEq>();
}

void ForcePowerupEq::Start() {
  // The screen must have made its cards by now, since the first child is taken as the card to
  // press. The overlay then moves under the screen's own object.
  const Handle<Object> cards = FindObject("ItemArea");
  first_powerup = cards->child(0).Get<SSPowerupSelect>();
  object().SetParent(&first_powerup->element_group->object(), Keep::kLocalPlace);
  WVKEvents::Instance()->onMysteryGiftClosed.Add(this, &ForcePowerupEq::ContinueTutorial);
}

// Goes the same way as a press on the card, so it pays for a unit too.
void ForcePowerupEq::OnPointerClick() const { first_powerup->Equip(); }

void ForcePowerupEq::ContinueTutorial() { WVKEvents::Instance()->onMysteryGiftClosed.Remove(this); }

}  // namespace lantern

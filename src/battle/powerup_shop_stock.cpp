// The powerup screen's trade: what is owned, what is equipped, and how both reach the save.
#include <fmt/core.h>

#include <algorithm>

#include "audio/audio_loader.h"
#include "battle/powerup_icons.h"
#include "battle/powerup_rules.h"
#include "battle/powerup_shop.h"
#include "battle/powerup_shop_views.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/image.h"
#include "frontend/pagination.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

using Inventory::kPowerupSlots;

// Less the node's own id.
std::vector<std::string> FieldsOf(const QZT::NodeRef& node) {
  // A missing node counts as one without fields. The names are a copy, so a caller may remove
  // fields from the node while walking them.
  std::vector<std::string> fields = node ? node->Keys() : std::vector<std::string>();
  std::erase(fields, "id");
  return fields;
}

// Unlike Inventory::ClearPowerupSlot this touches neither the stock nor the later slots.
void ForgetSlot(int slot) {
  if (const QZT::NodeRef data = Inventory::Data()) data->Remove(fmt::format("EQ{}", slot));
}

}  // namespace

int HPowerup::OwnedCount() { return static_cast<int>(FieldsOf(Inventory::Powerups()).size()); }

// The result has no gaps though the save may: with A, B and C saved and B out of stock, it is A
// and C, and only B's entry is removed. An id without a data row is skipped but stays saved.
std::vector<const DBTypes::POWERUPS*> HPowerup::LoadPowerupsFromInventory() {
  std::vector<const DBTypes::POWERUPS*> equipped;
  for (int slot = 0; slot < kPowerupSlots; ++slot) {
    const std::string id = Inventory::GetPowerup(slot);
    if (id.empty()) continue;
    if (Inventory::GetPowerupStock(id) == 0) {
      ForgetSlot(slot);
    } else if (const DBTypes::POWERUPS* powerup = DB::POWERUPS()[id]) {
      equipped.push_back(powerup);
    }
  }
  return equipped;
}

void HPowerup::Init() {
  powerups.clear();
  for (const std::string& id : FieldsOf(Inventory::Powerups())) {
    if (const DBTypes::POWERUPS* powerup = DB::POWERUPS()[id])
      powerups.insert(powerups.begin(), powerup);
  }
  // Rounds up: five powerups make (5 + 3) / 4 = 2 pages, and none make 0. The list has to be
  // complete by now, since ShowPage reads it.
  pagination->createTabs((static_cast<int>(powerups.size()) + kCardsToAPage - 1) / kCardsToAPage);
  pagination->OnPageSelected(0);

  std::vector<const DBTypes::POWERUPS*> equipped = LoadPowerupsFromInventory();
  // Taken before the padding below: two equipped give 1, and the resize then adds null rows that
  // show as empty slots.
  SelectableSlot() = static_cast<int>(equipped.size()) - 1;
  equipped.resize(kPowerupSlots);
  for (int slot = 0; slot < kPowerupSlots; ++slot) {
    const DBTypes::POWERUPS* powerup = equipped[slot];
    elements[slot]->SetSelected(powerup != nullptr, powerup_icons->FetchSprite(powerup), powerup);
  }
}

// With six powerups, page 1 starts at index 4, so two cards are filled and the other two hidden.
void HPowerup::ShowPage(int page) {
  int index = page * kCardsToAPage;
  for (const Handle<SSPowerupSelect>& card : powerup_item_view) {
    const bool exists = index >= 0 && index < std::ssize(powerups);
    card->object().SetActive(exists);
    if (exists) card->ShowPowerupInfo(*powerups[index]);
    ++index;
  }
}

void HPowerup::Equip(const DBTypes::POWERUPS& powerup, const Sprite* sprite) {
  // Rows are compared by address, so a powerup that is already equipped gets another unit in its
  // own slot instead of a second slot.
  const auto holder = std::ranges::find(elements, &powerup, &UIPowerupElement::powerup);
  const bool takes_new_slot = holder == elements.end();
  // A full row of slots is refused before payment, so no coins go on a powerup that has nowhere to
  // go.
  if (takes_new_slot && SelectableSlot() >= kPowerupSlots - 1) return;
  if (!Inventory::PayOrDoIAP(WVKExtentionPOWERUPS::Cost(powerup))) return;

  // The slot is claimed only once payment has succeeded. It must then be filled before BuyOneItem,
  // which reads the slot's powerup.
  UIPowerupElement& slot = takes_new_slot ? *elements[++SelectableSlot()] : **holder;
  if (slot.selectable) slot.SetSelected(true, sprite, &powerup);
  slot.BuyOneItem();
  slot.RefreshCoins();
  WVKAudioLoader::Instance()->Play(equip_sound, 0);
  SaveTrade();
}

// Closes the gap so that the filled slots always run from 0 to SelectableSlot: removing slot 0
// from A, B, C leaves B, C and an empty slot 2. The slots keep their ids; only their contents
// move.
void HPowerup::RemoveItemFromTheTop(int slot) {
  for (; slot + 1 < kPowerupSlots && elements[slot + 1]->powerup; ++slot) {
    const UIPowerupElement& next = *elements[slot + 1];
    elements[slot]->SetSelected(true, next.icon->sprite, next.powerup);
  }
  elements[slot]->SetSelected(false, nullptr, nullptr);
  --SelectableSlot();
  PrintEquippedElements("OnRemoveFromTop");
}

// Empty slots are written too, by removing their entries; otherwise a sold powerup would come back
// at the next Init.
void HPowerup::WriteEquippedSlots() const {
  for (const Handle<UIPowerupElement>& slot : elements) {
    if (slot->powerup) {
      Inventory::SetPowerup(slot->id, slot->powerup->ID);
    } else {
      ForgetSlot(slot->id);
    }
  }
}

// Leaves the stock of unequipped powerups alone, unlike SaveStockToInventory, because the player
// is still choosing.
void HPowerup::SaveTrade() const {
  WriteEquippedSlots();
  Inventory::SaveInventory();
}

void HPowerup::SaveStockToInventory() const {
  // The slots go first, because the loop below asks the inventory which ids are equipped. A
  // negative slot number means not equipped, and that stock is dropped.
  WriteEquippedSlots();
  for (const std::string& id : FieldsOf(Inventory::Stock())) {
    if (Inventory::PowerupSlotNumber(id) < 0) Inventory::Stock()->Remove(id);
  }
}

void HPowerup::PrintEquippedElements(std::string_view prefix) const {
  for (const Handle<UIPowerupElement>& slot : elements) {
    Utils::LogWarning(fmt::format("{}: {} element {}", prefix, slot->id,
                                  slot->powerup ? slot->powerup->ID : "none"));
  }
}

}  // namespace lantern

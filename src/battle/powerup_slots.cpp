/*
 * Runs the powerup slots under the board during a fight: opening the shop, refreshing after it
 * closes and spending units. OpenShop notes which slot asked, and the store-closed event lets that
 * slot refresh before the others. A slot keeps its powerup while stock lasts; an empty one takes
 * an equipped powerup that no slot shows. The static scrolls array is what lets the slots see each
 * other's choices.
 */
#include "battle/powerup_slots.h"

#include <fmt/core.h>

#include <algorithm>

#include "audio/audio_loader.h"
#include "battle/battle.h"
#include "battle/hero.h"
#include "battle/powerup_icons.h"
#include "battle/powerup_shop.h"
#include "battle/special_effects.h"
#include "board/board_state.h"
#include "core/events.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "progress/inventory.h"
#include "text/localise.h"

namespace lantern {
namespace {

// Both opening the shop and using a powerup wait for this: an idle battle, no powerup in play and
// enemies left in the wave.
bool BetweenMoves() {
  const Handle<WVKGAMESTATE> battle = WVKGAMESTATE::Instance();
  return battle && battle->CurrentState() == GameState::IDLE &&
         !WVKSpecialEffects::powerup_in_play && !WVKLevel::State().all_wave_enemies_killed;
}

// Pass a real row: null would match any slot that is empty.
bool IsShown(const DBTypes::POWERUPS* powerup) {
  return std::ranges::any_of(GPPowerupManager::scrolls(), [powerup](const auto& slot) {
    return slot && slot->powerup == powerup;
  });
}

}  // namespace

GPPowerupManager::Slots& GPPowerupManager::scrolls() { return RunState<Slots>(); }

void GPPowerupManager::OpenShop(int slot) const {
  if (!BetweenMoves() || HPowerup::OwnedCount() == 0) return;
  HPowerup::opened_by_slot() = slot;
  HPowerup::shop_open() = true;
  Handle<HPowerup>& shop = WVKGAMESTATE::Instance()->shop;
  // The screen that registered itself takes precedence over the one the battle was holding.
  if (HPowerup::_instance()) shop = HPowerup::_instance();
  // Activation comes before Init because OnEnable makes the cards and listens for page changes.
  shop->object().SetActive(true);
  shop->Init();
}

void GPBottomScroll::Start() {
  WVKEvents::Instance()->onStoreClosed.Add(this, &GPBottomScroll::OnStoreClosed);
  UseLanguageSpacing(*powerup_name);
  // With two powerups owned, slots 0 and 1 can open the shop and the rest show the minus icon.
  store_button->interactable = _id < HPowerup::OwnedCount();
  empty_icon->sprite = store_button->interactable ? plus_icon : minus_icon;
}

// The animator forgets its parameter while the slot is hidden.
void GPBottomScroll::OnEnable() { SetStock(stock); }

void GPBottomScroll::OnStoreClosed() {
  if (HPowerup::opened_by_slot() == _id) {
    UpdatePowerupsPostStoreClosed();
    HPowerup::opened_by_slot().reset();
  } else {
    // The others follow at 0.05 seconds a place, slot 0 after 0.05 and slot 3 after 0.2. The slot
    // that opened the shop thus gets first pick of a newly equipped powerup.
    After(*this, static_cast<float>(_id + 1) * 0.05f, [this] { UpdatePowerupsPostStoreClosed(); });
  }
}

void GPBottomScroll::UpdatePowerupsPostStoreClosed() {
  // A powerup with units left stays in this slot even if the shop changed its place in the save.
  if (powerup) {
    const int units = Inventory::GetPowerupStock(powerup->ID);
    Utils::LogWarning(fmt::format("Looking for {} stock and found {}", powerup->ID, units));
    if (units > 0) {
      SetStock(units);
      Utils::Log(fmt::format("Testing {} for {} and found {}", _id, powerup->Name(), units));
      return;
    }
    SetSpell(nullptr);
    SetStock(0);
    Utils::Log(fmt::format("Testing {} and found False", _id));
  }
  TakeAnUnshownPowerup();
}

void GPBottomScroll::TakeAnUnshownPowerup() {
  for (int position = 0; position < Inventory::kPowerupSlots; ++position) {
    const std::string id = Inventory::GetPowerup(position);
    // The first empty position ends the search, which relies on the save being filled from
    // position 0 without gaps. With A and B saved and A shown elsewhere, this slot takes B.
    if (id.empty()) return;
    const DBTypes::POWERUPS* equipped = DB::POWERUPS()[id];
    if (!equipped || IsShown(equipped)) continue;
    SetSpell(equipped);
    SetStock(Inventory::GetPowerupStock(id));
    return;
  }
}

void GPBottomScroll::SetSpell(const DBTypes::POWERUPS* row) {
  powerup = row;
  icon->sprite = icons->FetchSprite(row);
  icon->SetEnabled(icon->sprite != nullptr);
  if (!row) return;
  powerup_name->text = row->Name();
  powerup_name->look.extra_line_spacing = -0.3f;
  UseLanguageSpacing(*powerup_name);
  // Only the field is reset; the counter and the animator change when the caller goes on to
  // SetStock.
  stock = 0;
}

// Keeps the field, the animator and the counter in step, so changes to the stock on show should go
// through here.
void GPBottomScroll::SetStock(int amount) {
  stock = amount;
  tile_animator->SetInt("Stock", amount);
  counter_text_->text = std::to_string(amount);
}

void GPBottomScroll::UpdateStock(int change) { SetStock(SaturatingAdd(stock, change)); }

// Does nothing unless there is a unit to spend, the battle is between moves, the hero is idle and
// no chain is being drawn on the board.
void GPBottomScroll::UsePowerup() {
  if (stock <= 0 || !powerup || !BetweenMoves() || !WVKCharacterHero::IsIdle() ||
      BOARD::WVKBOARDSTATE::CurrentChainLength() != 0) {
    return;
  }
  UpdateStock(-1);
  // By its id, not by this slot's number: the save closes its gaps while the slots stay put, so
  // that number may by now be another powerup's.
  Inventory::SetPowerupStock(powerup->ID, stock);
  WVKAudioLoader::Instance()->Play(casting_sound, 0);
  // Comes after the stock is saved, which needs the id. The slot then no longer counts as showing
  // the powerup, so the next closing of the shop can fill it again.
  if (stock == 0) powerup = nullptr;
  Inventory::SaveInventory();
}

}  // namespace lantern

// The powerups in the save document: what is owned, what is in stock and what is equipped.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/strings.h"
#include "core/utils.h"
#include "data/db.h"
#include "progress/inventory.h"

namespace lantern::Inventory {
namespace {

// Their strength is a factor, which descriptions show in percent.
constexpr std::array<std::string_view, 5> kElementMultipliers = {
    "ICEDAMMULTIPLY", "FIREDAMMULTIPLY", "POISONMULTIPLY", "LIGHTDAMMULTIPLY", "LIGHTSHIELD"};

// AddPowerupNode marks the nodes of these powerups with "TimerOnHero".
constexpr std::array<std::string_view, 6> kTimedOnHero = {"ICEDAMMULTIPLY", "FIREDAMMULTIPLY",
                                                          "POISONMULTIPLY", "LIGHTDAMMULTIPLY",
                                                          "BERSERKER",      "HEALTHBOOST"};

// Slot 0 is the field "EQ0" of the "Data" node.
std::string SlotField(int position) { return fmt::format("EQ{}", position); }

bool HasSlot(int position) { return Data() && Data()->Has(SlotField(position)); }

// A missing or unreadable field counts as 0, which for a level means not owned.
int WholeNumber(std::string_view node, std::string_view field) {
  return ParseInt(Value(node, field)).value_or(0);
}

template <class T>
T AtLevel(const std::vector<T>& per_level, int level) {
  // A level past the end of the list takes the last entry: level 5 with three entries gives index
  // 2. The level must be at least 1 and the list not empty, or the index would wrap around.
  return per_level[std::min<size_t>(level, per_level.size()) - 1];
}

QZT::NodeRef AddPowerupNode(const DBTypes::POWERUPS& powerup, int level) {
  inventory().AddNode(powerup.ID,
                      fmt::format("Level={0}; LevelRequired={1}; LoopBeforeDestroy={2}", level,
                                  powerup.LevelRequired, powerup.LoopBeforeDestroy));
  // The cursor is not used here; the node just added is the last one, so it has to be fetched
  // before anything else is added.
  QZT::NodeRef node = inventory().Last();
  node->Set("AttackAll", powerup.AttackAll ? "true" : "false");
  if (std::ranges::count(kTimedOnHero, powerup.ID) > 0) node->Set("TimerOnHero", "true");
  return node;
}

}  // namespace

std::string GetPowerup(int position) { return Value("Data", SlotField(position)); }

void SetPowerup(int position, std::string_view id) {
  if (id.empty()) {
    ClearPowerupSlot(position);
  } else {
    inventory().Set("Data", id, SlotField(position));
  }
}

// An empty slot reads as an empty id, so asking for an empty id finds the first free slot.
int PowerupSlotNumber(std::string_view id) {
  for (int slot = 0; slot < kPowerupSlots; ++slot) {
    if (GetPowerup(slot) == id) return slot;
  }
  return -1;
}

void ClearPowerupSlot(int index) {
  if (index < 0 || index >= kPowerupSlots) return;
  if (HasSlot(index)) {
    // The stock goes first, because its field name is the id that the slot still holds.
    if (Stock()) Stock()->Remove(GetPowerup(index));
    Data()->Remove(SlotField(index));
  }
  // Goes upwards, so that each move frees the slot for the next one. With A, B, C in slots 0 to 2,
  // clearing 0 moves B to 0 and then C to 1, and leaves 2 free.
  for (int slot = index + 1; slot < kPowerupSlots; ++slot) ShiftPowerupASlotDown(slot);
}

void ClearPowerupSlot(std::string_view id) {
  const int slot = PowerupSlotNumber(id);
  if (slot < 0) {
    Utils::LogError(fmt::format("{} was not an equipped powerup", id));
    return;
  }
  ClearPowerupSlot(slot);
}

// Overwrites the slot below, so that one must already be free. Slot 0 has none below it and is
// refused.
void ShiftPowerupASlotDown(int index) {
  if (index < 1 || index >= kPowerupSlots || !HasSlot(index)) return;
  Data()->Set(SlotField(index - 1), GetPowerup(index));
  Data()->Remove(SlotField(index));
}

int GetPowerupStock(std::string_view id) { return WholeNumber("Stock", id); }
int GetPowerupStock(int index) { return GetPowerupStock(GetPowerup(index)); }

void SetPowerupStock(std::string_view id, int value) {
  // Storing a 0 would leave the powerup equipped with nothing in stock.
  if (value == 0) {
    ClearPowerupSlot(id);
  } else {
    inventory().Seti("Stock", value, id);
  }
}

int FetchPowerupLevelFromInventory(std::string_view id) { return WholeNumber("Powerups", id); }
int FetchWeaponLevelFromInventory(std::string_view id) { return WholeNumber("Weapons", id); }

void UpdatePowerupLevel(std::string_view id, int amt) {
  inventory().Seti("Powerups", SaturatingAdd(FetchPowerupLevelFromInventory(id), amt), id);
}

int PowerupLevel(std::string_view id) {
  // Whole division, then clamped: hero level 7 gives 0 and so 1, level 34 gives 3, and level 80
  // gives 8 and so 5. How often the powerup was unlocked matters only as zero or not.
  return FetchPowerupLevelFromInventory(id) == 0 ? 0 : std::clamp(Level() / 10, 1, 5);
}

void UpdatePowerup(std::string_view id) {
  const DBTypes::POWERUPS* powerup = DB::POWERUPS()[id];
  if (!powerup) return;  // An old save may own a powerup that the table no longer has.
  const int level = PowerupLevel(id);
  QZT::NodeRef node = inventory().GetFirstNodeOfType(id);
  if (!node) node = AddPowerupNode(*powerup, level);
  // A powerup not yet owned has a node but gets no figures, since AtLevel needs a level of at
  // least 1.
  if (level < 1) return;

  const bool in_percent =
      powerup->AttackDamage.size() > 1 && std::ranges::count(kElementMultipliers, id) > 0;
  // A factor of 1.5 from a list of several levels is stored as 150. A list with a single entry is
  // stored unscaled, and the cast drops what is left of a fraction.
  node->Seti("AttackDamage",
             static_cast<int>(AtLevel(powerup->AttackDamage, level) * (in_percent ? 100.f : 1.f)));
  if (!powerup->Duration.empty()) node->Seti("Duration", AtLevel(powerup->Duration, level));
  node->Seti("EquipCost", powerup->cost);
}

}  // namespace lantern::Inventory

/*
 * Changes and counts the player's resources, and keeps the saved record, the screens and analytics
 * in step. InitResources points one collection per type at the lists inside the record, so it must
 * run after the record is loaded and before the wallet is used. Adding and spending then look up
 * the collection, change it, save and report, while the callbacks bound to the collections post
 * events or save.
 */
#include "progress/resources_util.h"

#include <exception>
#include <optional>

#include "core/event_dispatcher.h"
#include "core/game_manager.h"
#include "services/tracking.h"

namespace lantern {
namespace {

using Currencies = UserResourceItem<ItemResources>;
using StackedItems = UserResourceCollectionItem<ItemStack>;

const TemplateEntry kTemplate("Managers/ResourcesUtil",
                              [](Object& root) { root.Add<ResourcesUtil>(); });

void SaveRecord() { GameManager::Instance()->SaveDataCreatePlayer(); }

std::optional<EventID> ChangeEventOf(int id) {
  switch (static_cast<TypeResourcesValue>(id)) {
    case TypeResourcesValue::Gold:
      return EventID::ChangeGold;
    case TypeResourcesValue::Gem:
      return EventID::ChangeGem;
    case TypeResourcesValue::Stamina:
      return EventID::ChangeStamina;
    default:
      // Other ids, such as KeyGacha, change without an event.
      return std::nullopt;
  }
}

// A throw skips the rest of the change, so the steps after it, such as saving and reporting, do
// not happen.
template <class Change>
void DropFailure(Change change) {
  try {
    change();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception&) {
    // On purpose: an item that cannot take the change must not break the screen that hands it out.
  }
}

}  // namespace

void ReportResourceChange(TypeResources type, int id, std::string_view source, std::int64_t value,
                          TypeActionResources action) {
  // Analytics takes an int, so a larger amount is reported as the largest int and not as a
  // wrapped, perhaps negative, number.
  Analytics().UpdateResource(NameOf(type), NameOf(static_cast<TypeResourcesValue>(id)), source,
                             SaturateToInt(value), action);
}

void ResourcesUtil::InitResources() {
  NineHill::Inventory& inventory = GameManager::Instance()->dataCreatePlayer.Inventory();

  auto& currencies = CreateOrGetResource<Currencies>(TypeResources::Resources);
  // The collection works on the record's own list by pointer, so what it changes there is what
  // SaveRecord writes. A second call finds the collections already made and only binds them again.
  currencies.SetValue(&inventory.resources);
  // Posts the event for the screens but does not save; that is left to AddResource and
  // SubResource.
  currencies.eventChangeValue = [this](int id, std::int64_t /*change*/) {
    if (const std::optional<EventID> event = ChangeEventOf(id))
      EventDispatcherExtension::PostEvent(this, *event);
  };

  const auto bind_stacks = [this](TypeResources type, std::vector<ItemStack>& list) {
    auto& stacks = CreateOrGetResource<StackedItems>(type);
    stacks.SetValue(&list);
    // Saves whenever it runs, so passing false for save to SubResource holds back only the save
    // made there.
    stacks.eventChangeValue = [](int /*id*/, std::int64_t /*change*/) { SaveRecord(); };
  };
  bind_stacks(TypeResources::Artifact, inventory.artifacts);
  bind_stacks(TypeResources::Fragment, inventory.fragments);
}

// Null for a type without a collection, which the callers here test for. The dictionary keeps
// ownership.
UserResource* ResourcesUtil::GetResource(TypeResources type) {
  const auto collection = resourceDict.find(type);
  if (collection == resourceDict.end()) return nullptr;
  collection->second->type = type;
  return collection->second.get();
}

bool ResourcesUtil::CheckResource(TypeResources type, int id, std::int64_t value) {
  // A type without a collection counts as a balance of 0: asking for 0 succeeds, asking for 1
  // fails.
  return type == TypeResources::None || Balance(type, id) >= value;
}

bool ResourcesUtil::CheckResource(const Item& item) {
  return CheckResource(item.type, item.id, item.value);
}

void ResourcesUtil::AddResource(TypeResources type, int id, std::int64_t value,
                                std::string_view source, bool isBuy, bool /*isSave*/) {
  UserResource* collection = GetResource(type);
  if (!collection) return;
  // The order matters: if AddValue throws, nothing is saved here and no gain is reported.
  DropFailure([&] {
    collection->AddValue(id, value);
    SaveRecord();
    ReportResourceChange(type, id, source, value,
                         isBuy ? TypeActionResources::Buy : TypeActionResources::Earn);
  });
}

void ResourcesUtil::AddResource(const Item& item, std::string_view source, bool isBuy,
                                bool isSave) {
  AddResource(item.type, item.id, item.value, source, isBuy, isSave);
}

void ResourcesUtil::AddResource(const std::vector<Item>& items, std::string_view source, bool isBuy,
                                bool isSave) {
  // Each item is handled alone, so one that fails does not hold back the rest. Three items that
  // succeed save three times.
  for (const Item& item : items) AddResource(item, source, isBuy, isSave);
}

void ResourcesUtil::SubResource(TypeResources type, int id, std::int64_t value,
                                std::string_view source, std::string_view /*sourceId*/, bool save) {
  DropFailure([&] {
    // Reported ahead of the lookup, so the report does not depend on a collection being there. The
    // balance is not tested here; CheckResource is the test for that.
    ReportResourceChange(type, id, source, value, TypeActionResources::Spend);
    UserResource* collection = GetResource(type);
    if (!collection) return;
    collection->SubValue(id, value);
    if (save) SaveRecord();
  });
}

void ResourcesUtil::SubResource(const Item& item, std::string_view source,
                                std::string_view sourceId, bool save) {
  SubResource(item.type, item.id, item.value, source, sourceId, save);
}

std::int64_t ResourcesUtil::Balance(TypeResources type, int id) {
  UserResource* collection = GetResource(type);
  return collection ? collection->GetValue(id) : 0;
}

std::span<const ItemStack> ResourcesUtil::Stacks(TypeResources type) {
  // The cast gives null both for a missing collection and for one that holds no stacks, and either
  // case yields an empty span.
  auto* stacks = dynamic_cast<StackedItems*>(GetResource(type));
  return stacks ? stacks->CollectionsValue() : std::span<const ItemStack>();
}

}  // namespace lantern

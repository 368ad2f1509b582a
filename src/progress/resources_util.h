// The wallet: adding, spending and counting the typed resources of the player record.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "progress/items.h"
#include "progress/user_resource.h"

namespace lantern {

// The overloads that take an Item or a list unpack it and end in the form with type, id and value,
// so a change to the rules belongs there. Balances come through Balance, which reads a missing
// collection as 0.
class ResourcesUtil : public SingletonMonoDontDestroy<ResourcesUtil> {
 public:
  // Binds the wallet to the record that the application manager has just loaded.
  void InitResources();

  bool ContainStat(TypeResources type) const { return resourceDict.contains(type); }
  UserResource* GetResource(TypeResources type);

  // Replaces a collection already held for the type and destroys it, so pointers and references to
  // the old one become invalid. The new one starts without a bound list.
  template <class Collection>
  Collection& CreateResource(TypeResources type) {
    auto collection = std::make_unique<Collection>();
    // Taken before the move. Moving the unique_ptr leaves the object where it is, so the reference
    // stays valid.
    Collection& created = *collection;
    created.type = type;
    resourceDict[type] = std::move(collection);
    return created;
  }

  template <class Collection>
  Collection& CreateOrGetResource(TypeResources type) {
    // A collection of another class fails the cast and is replaced, just as a missing one is
    // created.
    auto* existing = dynamic_cast<Collection*>(GetResource(type));
    return existing ? *existing : CreateResource<Collection>(type);
  }

  // An int gives the balance of a currency, while a TypeResources gives the collection itself.
  std::int64_t GetResource(int id) { return Balance(TypeResources::Resources, id); }
  std::int64_t GetResourceGold() { return Currency(TypeResourcesValue::Gold); }
  std::int64_t GetResourceGem() { return Currency(TypeResourcesValue::Gem); }
  std::int64_t GetResourceStamina() { return Currency(TypeResourcesValue::Stamina); }
  std::int64_t GetResourceKey() { return Currency(TypeResourcesValue::KeyGacha); }
  std::span<const ItemStack> GetResourceArtifact() { return Stacks(TypeResources::Artifact); }
  std::span<const ItemStack> GetResourceArtifactFragment() {
    return Stacks(TypeResources::Fragment);
  }

  // Whether there is at least that much. Everybody has enough of the type None.
  bool CheckResource(TypeResources type, int id, std::int64_t value);
  bool CheckResource(const Item& item);

  // What is gained is saved at once, whatever `isSave` says.
  void AddResource(TypeResources type, int id, std::int64_t value, std::string_view source,
                   bool isBuy = false, bool isSave = true);
  void AddResource(const Item& item, std::string_view source, bool isBuy = false,
                   bool isSave = true);
  void AddResource(const std::vector<Item>& items, std::string_view source, bool isBuy = false,
                   bool isSave = true);

  // With save set to false, several costs can be taken before one save by the caller.
  void SubResource(TypeResources type, int id, std::int64_t value, std::string_view source,
                   std::string_view sourceId = "", bool save = true);
  void SubResource(const Item& item, std::string_view source, std::string_view sourceId = "",
                   bool save = true);

 private:
  // Not const, because GetResource writes the type into the collection it finds.
  std::int64_t Balance(TypeResources type, int id);
  // The cast to int selects the overload that returns a balance.
  std::int64_t Currency(TypeResourcesValue id) { return GetResource(static_cast<int>(id)); }
  std::span<const ItemStack> Stacks(TypeResources type);

  // Sole owner of the collections. Holding them by pointer lets currencies and stacks, which are
  // different classes, share one map.
  std::map<TypeResources, std::unique_ptr<UserResource>> resourceDict;
};

}  // namespace lantern

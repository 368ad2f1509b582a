// The things that the player record's wallet holds, and references to amounts of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lantern {

enum class TypeResources { None, Resources, Artifact, Fragment };

// The ids of the kind Resources.
enum class TypeResourcesValue { None = -1, Gold, Gem, Stamina, Exp, KeyGacha };

// How a change is reported to analytics.
enum class TypeActionResources { Earn, Spend, Buy };

// The enumerator's name, or the number where it has none.
std::string NameOf(TypeResources type);
std::string NameOf(TypeResourcesValue id);
std::string NameOf(TypeActionResources action);

struct ItemBase {
  TypeResources type = TypeResources::None;
  int id = -1;

  bool operator==(const ItemBase&) const = default;
};

// An amount of something, as in a list of rewards.
struct Item : ItemBase {
  Item() = default;
  Item(TypeResources item_type, int item_id, int amount)
      : ItemBase{item_type, item_id}, value(amount) {}

  // From "Resources:Gem:30" or "Artifact:7:1". A part that does not read keeps its default.
  explicit Item(std::string_view text);

  bool operator==(const Item&) const = default;

  int value = 0;
};

class ItemInventory {
 public:
  virtual ~ItemInventory() = default;

  virtual std::int64_t Value() const = 0;
  virtual void Add(std::int64_t n) = 0;
  virtual void Sub(std::int64_t n) = 0;

  TypeResources type = TypeResources::None;
  int idItem = 0;
};

// A currency. It cannot be spent below 0.
class ItemResources : public ItemInventory {
 public:
  std::int64_t Value() const override { return value; }
  void Add(std::int64_t n) override;
  void Sub(std::int64_t n) override;

  std::int64_t value = 0;
};

class ItemArtifact : public ItemInventory {
 public:
  std::int64_t Value() const override { return fragment; }
  virtual bool IsCanStack() const = 0;

  int idOnInventory = 0;
  int fragment = 0;
  int level = 1;
};

class ItemStack : public ItemArtifact {
 public:
  bool IsCanStack() const override { return true; }
  void Add(std::int64_t n) override;
  void Sub(std::int64_t n) override;
};

// One of a kind: changing its amount throws std::logic_error.
class ItemDistinc : public ItemArtifact {
 public:
  bool IsCanStack() const override { return false; }
  void Add(std::int64_t n) override;
  void Sub(std::int64_t n) override;
};

namespace NineHill {

struct DataItemArtifact {
  int level = 0;
  std::shared_ptr<ItemArtifact> itemArtifact;
};

}  // namespace NineHill
}  // namespace lantern

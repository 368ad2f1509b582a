// The wallet's collections, one per kind of resource. Each works on a list of the player record
// itself, so that saving the record saves the wallet.
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/saturate.h"
#include "progress/items.h"

namespace lantern {

// Tells analytics that the wallet changed.
void ReportResourceChange(TypeResources type, int id, std::string_view source, std::int64_t value,
                          TypeActionResources action);

// Set `type` before a list is bound or added to: Append and the artifacts' SetValue copy it into
// the items.
class UserResource {
 public:
  virtual ~UserResource() = default;

  // Takes a pointer to the list to work on, which has to outlive the collection's use.
  virtual void SetValue(std::any list) = 0;
  virtual void AddValue(int id, std::int64_t n) = 0;
  virtual void SubValue(int id, std::int64_t n) = 0;
  virtual std::int64_t GetValue(int id) = 0;

  TypeResources type = TypeResources::None;
  // The change is signed, so taking 30 arrives as -30. It may stay empty.
  std::function<void(int id, std::int64_t change)> eventChangeValue;
};

// The storage and lookup that the two collections below share. The four operations throw here, so
// a derived class has to override each one that can be called on it. T needs a default constructor
// and the fields idItem and type.
template <class T>
class UserResourceInventory : public UserResource {
 public:
  void SetValue(std::any /*list*/) override { throw std::logic_error("not implemented"); }
  void AddValue(int /*id*/, std::int64_t /*n*/) override {
    throw std::logic_error("not implemented");
  }
  void SubValue(int /*id*/, std::int64_t /*n*/) override {
    throw std::logic_error("not implemented");
  }
  std::int64_t GetValue(int /*id*/) override { throw std::logic_error("not implemented"); }

  // Until Bind is called this is the private list. Binding later only switches the pointer, and
  // does not carry over items added before.
  virtual std::vector<T>& CollectionsValue() { return bound_ ? *bound_ : own_; }

  // Good until the list next grows.
  T* GetItemById(int id) {
    const auto item = std::ranges::find(CollectionsValue(), id, &T::idItem);
    return item == CollectionsValue().end() ? nullptr : &*item;
  }

 protected:
  // The any has to hold exactly a std::vector<T>*; any other type, even a pointer to a const list,
  // makes any_cast throw std::bad_any_cast. A null pointer leads back to the private list.
  void Bind(const std::any& list) { bound_ = std::any_cast<std::vector<T>*>(list); }

  // Does not look for a duplicate, so callers try GetItemById first.
  T& Append(int id) {
    T& item = CollectionsValue().emplace_back();
    item.idItem = id;
    item.type = type;
    return item;
  }

 private:
  std::vector<T> own_;
  std::vector<T>* bound_ = nullptr;
};

// Currencies: one item per id.
template <class T>
class UserResourceItem : public UserResourceInventory<T> {
 public:
  void SetValue(std::any list) override { this->Bind(list); }

  void AddValue(int id, std::int64_t n) override {
    T* item = this->GetItemById(id);
    (item ? *item : this->Append(id)).Add(n);
    Changed(id, n);
  }

  void SubValue(int id, std::int64_t n) override {
    T* item = this->GetItemById(id);
    // Taking from an id that has no item changes nothing and raises no event.
    if (!item) return;
    item->Sub(n);
    // Negates n without overflow: 30 gives -30, and the lowest 64-bit value, which has no positive
    // counterpart, is clamped.
    Changed(id, SaturatingSubtract<std::int64_t>(0, n));
  }

  std::int64_t GetValue(int id) override {
    const T* item = this->GetItemById(id);
    return item ? item->Value() : 0;
  }

  // Only an id that has no item yet is reported to analytics. An existing item has its value
  // replaced directly, without going through Add.
  void AddOrOverrideValue(int id, std::int64_t n) {
    if (T* item = this->GetItemById(id)) {
      item->value = n;
      Changed(id, n);
    } else {
      AddValue(id, n);
      ReportResourceChange(this->type, id, "Newbie", n, TypeActionResources::Earn);
    }
  }

 private:
  void Changed(int id, std::int64_t change) const {
    if (this->eventChangeValue) this->eventChangeValue(id, change);
  }
};

// Artifacts and their fragments. These never call eventChangeValue.
template <class T>
class UserResourceCollectionItem : public UserResourceInventory<T> {
 public:
  // Whether items stack is asked of a default-made T, so it holds for the whole collection. Until
  // this has run isCanStack is false, and AddValue does nothing.
  void SetValue(std::any list) override {
    this->Bind(list);
    for (T& item : this->CollectionsValue()) item.type = this->type;
    isCanStack = T().IsCanStack();
  }

  void AddValue(int id, std::int64_t n) override {
    if (!isCanStack) return;
    if (T* item = this->GetItemById(id)) {
      item->Add(n);
      // With a limit of 10, a stack that has grown to 13 is cut back to 10.
      item->fragment = std::min(item->fragment, limitStackCount);
    } else {
      this->Append(id).Add(n);
    }
  }

  void SubValue(int id, std::int64_t n) override {
    T* item = this->GetItemById(id);
    if (item && item->IsCanStack()) item->Sub(n);
  }

  // Items that do not stack may share an id, so their values are summed over the whole list: three
  // entries worth 1 each give 3. For stacking ones the first match is the stack that AddValue and
  // SubValue work on, and the search ends there.
  std::int64_t GetValue(int id) override {
    std::int64_t total = 0;
    for (const T& item : this->CollectionsValue()) {
      if (item.idItem != id) continue;
      total += item.Value();
      if (isCanStack) break;
    }
    return total;
  }

  int limitStackCount = std::numeric_limits<int>::max();
  bool isCanStack = false;
};

}  // namespace lantern

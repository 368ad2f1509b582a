// A markup document used as a store of named keys. A key is the first node of its name, and its
// values are that node's fields. The save document is such a store, and dialogue scripts keep their
// keys in it.
//
// Whole numbers are read, compared and added exactly, which is why amounts are passed as doubles.
// Every other number goes through a float.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cml.h"

namespace lantern {

class CMLGameKeys : public QZT::CML {
 public:
  using qztGKI = QZT::cmlI;

  // Writing creates a missing key. It gives false for an empty name.
  bool Set(std::string_view nm, std::string_view vl, std::string_view fieldname);
  bool Seti(std::string_view nm, int vl, std::string_view fieldname);
  bool Setl(std::string_view nm, std::int64_t vl, std::string_view fieldname);
  bool Setf(std::string_view nm, float vl, std::string_view fieldname);
  bool Add(std::string_view name, double value, std::string_view fieldname);
  bool Subtract(std::string_view name, double value, std::string_view fieldname);
  void Protect(std::string_view nm, bool protect);

  // An empty name means the key that the cursor node's field "name" holds.
  std::string Value(std::string_view nm, std::string_view fieldname) const;
  float Valuef(std::string_view nm, std::string_view fieldname) const;
  int Valuei(std::string_view nm, std::string_view fieldname) const;           // "2.5" reads 2.
  std::int64_t Valuel(std::string_view nm, std::string_view fieldname) const;  // "2.5" reads 0.

  // A missing key has nothing, not even 0.
  bool HasExactly(std::string_view name, double amt, std::string_view field) const;
  bool DoesHave(std::string_view name, double amt, std::string_view field) const;
  bool DoesNotHave(std::string_view name, double amt, std::string_view field) const;

  void Remove(std::string_view name);

  // A key whose field "retain" is "true" stays, with its "value" set to 0.
  bool RemoveCurrentNode() override;

  using CML::Clear;
  void Clear(bool keepRetain);

 private:
  // The key's amount against `amt`; unordered for a missing key.
  std::partial_ordering Compare(std::string_view name, double amt, std::string_view field) const;
};

}  // namespace lantern

/*
 * Keeps numbers and texts in the fields of named nodes. The typed writers turn their value into
 * text and end in Set, which creates a missing node; the typed readers parse what Value returns.
 * Add and Compare both try whole numbers first and fall back to floats when either side is not
 * whole.
 */
#include "progress/game_keys.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "core/saturate.h"
#include "core/strings.h"
#include "core/utils.h"

namespace lantern {
namespace {

bool IsRetained(const QZT::cmlData& node) { return node["retain"] == "true"; }

std::optional<std::int64_t> AsWhole(double amount) {
  constexpr double kLargestExact = 0x1p53;
  // Beyond 2^53 a double can no longer hold each whole number. NaN fails the first test and
  // infinity the second, so the cast below is in range.
  if (std::trunc(amount) != amount || std::abs(amount) > kLargestExact) return std::nullopt;
  return static_cast<std::int64_t>(amount);
}

std::string Sum(std::string_view stored, double amount) {
  // An empty field counts as a whole 0, so a first Add of 3 stores "3". A stored "2.5" does not
  // parse as whole, and adding 1 takes the float path to 3.5.
  const std::optional<std::int64_t> whole = stored.empty() ? 0 : ParseLong(stored);
  const std::optional<std::int64_t> whole_amount = AsWhole(amount);
  if (whole && whole_amount) return std::to_string(SaturatingAdd(*whole, *whole_amount));
  return FloatText(ParseFloat(stored).value_or(0) + static_cast<float>(amount));
}

}  // namespace

bool CMLGameKeys::Set(std::string_view nm, std::string_view vl, std::string_view fieldname) {
  if (nm.empty()) return false;
  const QZT::NodeRef key = GetFirstNodeOfType(nm);
  if (!key) return AddNode(nm, fmt::format("{}={}", fieldname, vl));
  key->Set(fieldname, vl);
  return true;
}

bool CMLGameKeys::Seti(std::string_view nm, int vl, std::string_view fieldname) {
  return Setl(nm, vl, fieldname);
}

bool CMLGameKeys::Setl(std::string_view nm, std::int64_t vl, std::string_view fieldname) {
  return Set(nm, std::to_string(vl), fieldname);
}

bool CMLGameKeys::Setf(std::string_view nm, float vl, std::string_view fieldname) {
  return Set(nm, FloatText(vl), fieldname);
}

bool CMLGameKeys::Add(std::string_view name, double value, std::string_view fieldname) {
  // An empty name reads through the cursor but cannot be written, so Set gives false and nothing
  // changes.
  return Set(name, Sum(Value(name, fieldname), value), fieldname);
}

bool CMLGameKeys::Subtract(std::string_view name, double value, std::string_view fieldname) {
  return Add(name, -value, fieldname);
}

void CMLGameKeys::Protect(std::string_view nm, bool protect) {
  Set(nm, protect ? "True" : "False", "protect");
}

// A missing key and a missing field both read as an empty text. Code that must tell a missing key
// apart asks for the node first, as Compare does.
std::string CMLGameKeys::Value(std::string_view nm, std::string_view fieldname) const {
  const std::string name = nm.empty() && Node ? Node->String("name") : std::string(nm);
  const QZT::NodeRef key = name.empty() ? nullptr : GetFirstNodeOfType(name);
  return key ? key->String(fieldname) : "";
}

float CMLGameKeys::Valuef(std::string_view nm, std::string_view fieldname) const {
  return ParseFloat(Value(nm, fieldname)).value_or(0);
}

int CMLGameKeys::Valuei(std::string_view nm, std::string_view fieldname) const {
  const std::optional<std::int64_t> whole = ParseLong(Value(nm, fieldname));
  // The whole number is tried first because a float would round it: 16777217 would become
  // 16777216.
  return whole ? SaturateToInt(*whole) : SaturateToInt(Valuef(nm, fieldname));
}

std::int64_t CMLGameKeys::Valuel(std::string_view nm, std::string_view fieldname) const {
  return ParseLong(Value(nm, fieldname)).value_or(0);
}

bool CMLGameKeys::HasExactly(std::string_view name, double amt, std::string_view field) const {
  // An unordered result is neither equal nor greater, so a missing key fails both this and
  // DoesHave, and passes DoesNotHave.
  return std::is_eq(Compare(name, amt, field));
}

bool CMLGameKeys::DoesHave(std::string_view name, double amt, std::string_view field) const {
  return std::is_gteq(Compare(name, amt, field));
}

bool CMLGameKeys::DoesNotHave(std::string_view name, double amt, std::string_view field) const {
  if (name.empty()) Utils::Log("No key name specified. Result is meaningless");
  return !DoesHave(name, amt, field);
}

void CMLGameKeys::Remove(std::string_view name) { RemoveNode(GetFirstNodeOfTypei(name)); }

bool CMLGameKeys::RemoveCurrentNode() {
  if (!Node || !IsRetained(*Node)) return CML::RemoveCurrentNode();
  Node->Set("value", "0");
  return false;
}

void CMLGameKeys::Clear(bool keepRetain) {
  // The index moves on only past a node that stays, because a removal brings the next node to the
  // same index. Retained nodes keep their "value" here, unlike in RemoveCurrentNode.
  for (int index = 0; index < Count();) {
    if (keepRetain && IsRetained(*Elements[index])) {
      ++index;
    } else {
      RemoveNode(index);
    }
  }
}

std::partial_ordering CMLGameKeys::Compare(std::string_view name, double amt,
                                           std::string_view field) const {
  if (name.empty() || !ContainsANodeOfType(name)) return std::partial_ordering::unordered;
  const std::optional<std::int64_t> whole = ParseLong(Value(name, field));
  const std::optional<std::int64_t> whole_amount = AsWhole(amt);
  if (whole && whole_amount) return *whole <=> *whole_amount;
  // The amount is narrowed to float too; otherwise a stored "0.1" would not equal an amount of
  // 0.1.
  return Valuef(name, field) <=> static_cast<float>(amt);
}

}  // namespace lantern

// One node of a markup document: a type, named text fields in the order of their making, and loose
// lines. A field that is missing, or does not hold what is asked for, reads as the zero value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace lantern::QZT {

inline constexpr std::string_view kHeaderType = "CML Header";

// What becomes of the field "id" in a copy.
enum class CMLCopyMode { new_id, old_id, no_id };

class cmlData;

// Nodes are shared: one that leaves its document stays valid for whoever still holds it.
using NodeRef = std::shared_ptr<cmlData>;

class cmlData {
 public:
  explicit cmlData(int id);
  cmlData(const cmlData&) = default;
  cmlData& operator=(const cmlData&) = default;
  virtual ~cmlData() = default;

  // The id is a field like any other, so it counts among Keys.
  int ID() const { return Int("id"); }
  void SetID(int id) { Seti("id", id); }

  bool Has(std::string_view name) const;
  std::string operator[](std::string_view field_name) const { return String(field_name); }
  virtual std::vector<std::string> Keys() const;
  virtual std::vector<std::string> Values() const;
  virtual bool Remove(std::string_view name);
  void Clear();

  virtual void Set(std::string_view name, std::string_view text);
  virtual void Seti(std::string_view name, int value);
  virtual void Setl(std::string_view name, std::int64_t value);
  virtual void Setf(std::string_view name, float value);

  virtual int Int(std::string_view named) const;  // "2.5" is no integer, and reads 0.
  virtual std::int64_t Long(std::string_view named) const;
  virtual float Float(std::string_view named) const;
  virtual std::string String(std::string_view named) const;
  virtual bool Bool(std::string_view named) const;
  virtual Vec3 Vector(std::string_view named) const;  // "(1, 2, 3)"
  virtual Vec2 Vect2(std::string_view named) const;   // "(1, 2)"
  virtual Vec4 Quat(std::string_view named) const;    // "(x, y, z, w)", else no rotation
  virtual Rect Rect4(std::string_view named) const;   // "(x:0.00, y:0.00, width:1.00, height:1.00)"
  virtual Color Color4(std::string_view named) const;  // "RGBA(1, 0, 0, 1)", else opaque black

  virtual void AddToData(std::string_view value);

  // "a=1; b=2; word" sets two fields and adds a loose line.
  virtual void ProcessCombinedFields(std::string_view combined);

  virtual std::string ToString(bool include_id) const;
  virtual NodeRef Copy(CMLCopyMode mode, std::string_view id_value) const;

  std::string data_type;
  std::vector<std::pair<std::string, std::string>> defined;
  std::vector<std::string> data;
};

}  // namespace lantern::QZT

/*
 * Keeps a node's fields as an ordered list of text pairs and turns them into typed values when
 * they are read. The typed writers go through Set, which keeps one entry per name, and the typed
 * readers go through String, so a subclass that overrides either one changes the others with it.
 * Bracketed values share ParseTuple, whose failure each reader replaces with its own default.
 * Names are compared exactly, case included.
 */
#include "core/cml_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/strings.h"

namespace lantern::QZT {
namespace {

using Field = std::pair<std::string, std::string>;

enum class Labels { kNone, kBeforeColon };

// The numbers of "(1, 2, 3)". Whatever stands in place of the parentheses is dropped unseen.
template <size_t kCount>
std::optional<std::array<float, kCount>> ParseTuple(std::string_view text,
                                                    Labels labels = Labels::kNone) {
  // The length of "(x:0.00, y:0.00, width:1.00, height:1.00)". Anything shorter is refused before
  // it is split.
  constexpr size_t kShortestLabelled = 41;
  // One digit per number, the commas between them and the two parentheses: "(1,2,3)" has 2 * 3 + 1
  // = 7 characters. The bound also keeps size() - 2 below from wrapping round on an empty text.
  const size_t shortest = labels == Labels::kNone ? 2 * kCount + 1 : kShortestLabelled;
  if (text.size() < shortest) return std::nullopt;
  const std::vector<std::string> parts = Split(text.substr(1, text.size() - 2), ',');
  if (parts.size() != kCount) return std::nullopt;

  std::array<float, kCount> numbers{};
  for (size_t i = 0; i < kCount; ++i) {
    std::string digits = parts[i];
    if (labels == Labels::kBeforeColon) {
      const std::vector<std::string> labelled = Split(parts[i], ':');
      // "width:1.00" gives "1.00". A piece without a colon has no second part to take, so it is
      // read as empty text.
      digits = labelled.size() > 1 ? labelled[1] : "";
    }
    const std::optional<float> number = ParseFloat(digits);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

// The id goes in first, so it leads Keys and ToString until it is removed.
cmlData::cmlData(int id) : defined{{"id", std::to_string(id)}} {}

bool cmlData::Has(std::string_view name) const {
  return std::ranges::find(defined, name, &Field::first) != defined.end();
}

std::vector<std::string> cmlData::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : defined) keys.push_back(key);
  return keys;
}

std::vector<std::string> cmlData::Values() const {
  std::vector<std::string> values;
  for (const auto& [key, value] : defined) values.push_back(value);
  return values;
}

bool cmlData::Remove(std::string_view name) {
  const auto field = std::ranges::find(defined, name, &Field::first);
  if (field == defined.end()) return false;
  defined.erase(field);
  return true;
}

// The id goes with the other fields, while data_type stays.
void cmlData::Clear() {
  defined.clear();
  data.clear();
}

void cmlData::Set(std::string_view name, std::string_view text) {
  const auto field = std::ranges::find(defined, name, &Field::first);
  if (field == defined.end()) {
    defined.emplace_back(name, text);
  } else {
    // Overwriting in place keeps the field's position; only a new name goes to the end.
    field->second = text;
  }
}

void cmlData::Seti(std::string_view name, int value) { Set(name, std::to_string(value)); }
void cmlData::Setl(std::string_view name, std::int64_t value) { Set(name, std::to_string(value)); }
void cmlData::Setf(std::string_view name, float value) { Set(name, FloatText(value)); }

int cmlData::Int(std::string_view named) const { return ParseInt(String(named)).value_or(0); }
std::int64_t cmlData::Long(std::string_view named) const {
  return ParseLong(String(named)).value_or(0);
}
float cmlData::Float(std::string_view named) const { return ParseFloat(String(named)).value_or(0); }

std::string cmlData::String(std::string_view named) const {
  const auto field = std::ranges::find(defined, named, &Field::first);
  return field == defined.end() ? "" : field->second;
}

// Takes "true" in any case and with spaces round it, or an integer above zero: " True " and "1"
// hold, "0" and "-1" do not.
bool cmlData::Bool(std::string_view named) const {
  return ToLowerAscii(Trim(String(named))) == "true" || Int(named) > 0;
}

Vec3 cmlData::Vector(std::string_view named) const {
  const auto [x, y, z] = ParseTuple<3>(String(named)).value_or(std::array<float, 3>{});
  return {x, y, z};
}

Vec2 cmlData::Vect2(std::string_view named) const {
  const auto [x, y] = ParseTuple<2>(String(named)).value_or(std::array<float, 2>{});
  return {x, y};
}

Vec4 cmlData::Quat(std::string_view named) const {
  const auto [x, y, z, w] = ParseTuple<4>(String(named)).value_or(std::array{0.f, 0.f, 0.f, 1.f});
  return {x, y, z, w};
}

Rect cmlData::Rect4(std::string_view named) const {
  const auto [x, y, width, height] =
      ParseTuple<4>(String(named), Labels::kBeforeColon).value_or(std::array<float, 4>{});
  return {x, y, width, height};
}

Color cmlData::Color4(std::string_view named) const {
  std::string text = String(named);
  // Cuts "RGBA(1, 0, 0, 1)" down to "(1, 0, 0, 1)", because ParseTuple drops just one character at
  // each end.
  if (const size_t open = text.find('('); open != std::string::npos) text.erase(0, open);
  const auto [r, g, b, a] = ParseTuple<4>(text).value_or(std::array{0.f, 0.f, 0.f, 1.f});
  return {r, g, b, a};
}

void cmlData::AddToData(std::string_view value) { data.emplace_back(value); }

void cmlData::ProcessCombinedFields(std::string_view combined) {
  if (combined.empty()) return;
  for (const std::string& piece : Split(combined, ';')) {
    const std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() == 1) {
      AddToData(Trim(piece));
    } else {
      // Trimming matters for the names: without it the second piece of "a=1; b=2" would be stored
      // as " b", and Has("b") would miss it.
      Set(Trim(parts[0]), Trim(parts[1]));
    }
  }
}

std::string cmlData::ToString(bool include_id) const {
  // The header node is written without its id even when ids are asked for.
  const bool with_id = include_id && data_type != kHeaderType;
  // A node of type Item with a=1 and the loose line word gives "<Item>", then "[a]1" and "word",
  // each on its own line after a tab. No line break ends the text; the caller adds what it wants
  // between nodes.
  std::string text = fmt::format("<{}>", data_type);
  for (const auto& [key, value] : defined) {
    if (with_id || key != "id") text += fmt::format("\n\t[{}]{}", key, value);
  }
  for (const std::string& line : data) {
    if (!line.empty()) text += "\n\t" + line;
  }
  return text;
}

NodeRef cmlData::Copy(CMLCopyMode mode, std::string_view id_value) const {
  // A plain cmlData, even when the source is of a derived class. Its starting id of 0 is
  // overwritten in place by the loop below when the source has an id, so the id stays first.
  auto copy = std::make_shared<cmlData>(0);
  copy->data_type = data_type;
  copy->data = data;
  for (const auto& [key, value] : defined) copy->Set(key, value);
  // This has to follow the loop, or the source's id would overwrite the new one.
  if (mode == CMLCopyMode::new_id) copy->Set("id", id_value);
  if (mode == CMLCopyMode::no_id) copy->Remove("id");
  return copy;
}

}  // namespace lantern::QZT

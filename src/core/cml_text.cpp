// The document as text: reading and writing it, and the places where it is kept.
#include <optional>

#include "core/cml.h"
#include "core/files.h"
#include "core/strings.h"
#include "engine/prefs.h"
#include "engine/resources.h"

namespace lantern::QZT {
namespace {

// "//" starts a comment, except in the "://" of an address.
std::string_view WithoutComment(std::string_view line) {
  size_t at = line.find("//");
  while (at != std::string_view::npos && at > 0 && line[at - 1] == ':')
    at = line.find("//", at + 1);
  return line.substr(0, at);
}

struct TaggedLine {
  std::string_view tag;
  std::string_view rest;
};

// Cuts "[key]value" or "<type>fields" in two. Brackets with nothing between them are no tag.
std::optional<TaggedLine> CutTag(std::string_view line, char open, char close) {
  const size_t end = line.find(close);
  if (!line.starts_with(open) || end == std::string_view::npos || end < 2) return std::nullopt;
  return TaggedLine{Trim(line.substr(1, end - 1)), Trim(line.substr(end + 1))};
}

}  // namespace

bool CML::ParseFile(std::string_view data) {
  if (data.empty()) return false;
  const std::vector<std::string> lines = Split(data, '\n');
  Initialize();
  for (const std::string& line : lines) ParseLine(Trim(WithoutComment(line)));
  Node = First();
  return true;
}

void CML::ParseLine(std::string_view line) {
  if (const auto node = CutTag(line, '<', '>')) {
    AddNode(node->tag, node->rest);
    return;
  }
  if (line.empty() || Elements.empty()) return;
  if (const auto field = CutTag(line, '[', ']')) {
    Last()->Set(field->tag, field->rest);
  } else {
    Last()->AddToData(line);
  }
}

bool CML::Load(std::string_view PrefName) { return ParseFile(Prefs::GetString(PrefName)); }

bool CML::LoadFile(std::string_view filename) {
  return ParseFile(Resources::TryRead(std::string(filename) + ".txt").value_or(""));
}

bool CML::OpenFile(const std::string& FileName) {
  return ParseFile(ReadWholeFile(FileName).value_or(""));
}

float CML::DocumentCMLVersion() {
  return PositionAtFirstNodeOfType(kHeaderType) ? GetFirstNodeOfType(kHeaderType)->Float("Version")
                                                : 0;
}

void CML::ImbedCMLData() {
  if (!PositionAtFirstNodeOfType(kHeaderType)) AddNode(kHeaderType);
  // Not through the cursor: that goes by id, and a parsed text may give two nodes the same one.
  GetFirstNodeOfType(kHeaderType)->Setf("Version", CMLVersion);
}

std::string CML::ToString(bool include_id) { return NodeTexts(include_id, "\n"); }

bool CML::Save(std::string_view PrefName, bool include_id) {
  Prefs::SetString(PrefName, ToString(include_id));
  return true;
}

bool CML::SaveFile(const std::string& FileName, bool include_id) {
  return ReplaceFile(FileName, NodeTexts(include_id, "\n\n"));
}

std::string CML::NodeTexts(bool include_id, std::string_view after_each) {
  ImbedCMLData();
  std::string text;
  for (const NodeRef& node : Elements) text.append(node->ToString(include_id)).append(after_each);
  return text;
}

}  // namespace lantern::QZT

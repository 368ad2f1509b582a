// The document's node list and its cursor.
#include "core/cml.h"

#include <memory>

#include "core/saturate.h"

namespace lantern::QZT {
namespace {

NodeRef MakeNode(int id, std::string_view data_type, std::string_view combined) {
  auto node = std::make_shared<cmlData>(id);
  node->data_type = data_type;
  node->ProcessCombinedFields(combined);
  return node;
}

}  // namespace

CML::CML(std::string_view filename) {
  // Virtual calls in a constructor stay in this class, and the qualified name says so: a derived
  // LoadFile would not run here.
  if (!filename.empty()) CML::LoadFile(filename);
}

int CML::Count() const { return static_cast<int>(Elements.size()); }

NodeRef CML::operator[](int index) const {
  // Last relies on this check, as it asks an empty document for position -1 and gets null.
  return index >= 0 && index < Count() ? Elements[index] : nullptr;
}

NodeRef CML::First() const { return (*this)[0]; }
NodeRef CML::Last() const { return (*this)[Count() - 1]; }

// Lets go of the nodes without emptying them, unlike Clear, so other holders keep their contents.
void CML::Initialize() {
  Node = nullptr;
  Elements.clear();
}

void CML::Clear() {
  for (const NodeRef& node : Elements) node->Clear();
  Elements.clear();
}

bool CML::AddNode(std::string_view data_type, std::string_view combined) {
  if (data_type.empty()) return false;
  // The count before the append is the new node's position, and so its id.
  Elements.push_back(MakeNode(Count(), data_type, combined));
  return true;
}

bool CML::InsertNode(std::string_view data_type, std::string_view combined) {
  // The cursor's id is taken as its position. The new node goes in front of it, or at the end when
  // there is no cursor.
  return Node ? InsertNode(Node->ID(), data_type, combined) : AddNode(data_type, combined);
}

bool CML::InsertNode(int index, std::string_view data_type, std::string_view combined) {
  if (data_type.empty() || index < 0) return false;
  // An empty document takes the node at position 0 whatever the index, and the cursor does not
  // move.
  if (Elements.empty()) return AddNode(data_type, combined);
  if (index > Count()) return false;
  Node = MakeNode(index, data_type, combined);
  Elements.insert(Elements.begin() + index, Node);
  // Inserting at 1 among three nodes gives the new one id 1, and the old 1 and 2 become 2 and 3.
  RenumberFrom(index + 1);
  return true;
}

bool CML::CopyNode(const cmlData& existing) {
  Elements.push_back(existing.Copy(CMLCopyMode::new_id, std::to_string(Count())));
  return true;
}

bool CML::Join(const CML* other, CMLCopyMode copy_mode) {
  if (!other || other->Count() == 0) return false;
  const std::vector<NodeRef> nodes = other->Elements;  // A copy, as `other` may be this document.
  for (const NodeRef& node : nodes)
    Elements.push_back(node->Copy(copy_mode, std::to_string(Count())));
  return true;
}

bool CML::RemoveNode(int index) {
  if (index < 0 || index >= Count()) return false;
  // Done before the erase, while positions still fit the list. The cursor goes to the next node,
  // or to the previous one from the end. When the only node goes, position -1 makes it null.
  if (Node && Node->ID() == index) Node = (*this)[index + 1 < Count() ? index + 1 : index - 1];
  Elements.erase(Elements.begin() + index);
  RenumberFrom(index);
  return true;
}

bool CML::RemoveCurrentNode() { return Node && RemoveNode(Node->ID()); }

bool CML::PositionAtFirstNode() { return MoveCursorTo(0); }
bool CML::PositionAtLastNode() { return MoveCursorTo(Count() - 1); }
// A parsed id may be as large as an int can hold, and adding to it plainly would overflow.
bool CML::PositionAtNextNode() { return Node && PositionAtNode(SaturatingAdd(Node->ID(), 1)); }
bool CML::PositionAtPreviousNode() { return Node && PositionAtNode(SaturatingAdd(Node->ID(), -1)); }

// A node whose id equals `index` is taken where it stands, and otherwise the id is searched for.
// The position must exist in either case. With ids 10 and 20, asking for 1 finds id 20 there,
// searches for id 1, misses and returns false.
bool CML::PositionAtNode(int index, int offset) {
  const int position = SaturatingAdd(index, offset);
  const NodeRef expected = (*this)[position];
  if (!expected) return false;
  return MoveCursorTo(expected->ID() == index ? position : FindNodeByID(index, offset));
}

bool CML::PositionAtID(int id) { return id >= 0 && MoveCursorTo(FindNodeByID(id)); }

bool CML::PositionAtFirstNodeOfType(std::string_view data_type) {
  const NodeRef node = GetFirstNodeOfType(data_type);
  if (node) PositionAtNode(node->ID());
  return node != nullptr;
}

// A miss leaves the cursor where it was.
bool CML::MoveCursorTo(int index) {
  const NodeRef node = (*this)[index];
  if (node) Node = node;
  return node != nullptr;
}

// Makes ids equal positions again from `index` to the end, after an insertion or a removal has
// shifted them.
void CML::RenumberFrom(int index) {
  for (; index < Count(); ++index) Elements[index]->SetID(index);
}

}  // namespace lantern::QZT

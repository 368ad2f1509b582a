// Finding nodes by id, type, field and place.
#include <algorithm>

#include "core/cml.h"

namespace lantern::QZT {

// Walks from offset, a negative one counting as 0, and gives the position of the first match in
// Elements, or -1. Passing the last result plus one finds the next node with the same id.
int CML::FindNodeByID(int id, int offset) const {
  for (int index = std::max(offset, 0); index < Count(); ++index) {
    if (Elements[index]->ID() == id) return index;
  }
  return -1;
}

bool CML::ContainsANodeOfType(std::string_view data_type) const {
  return GetFirstNodeOfTypei(data_type) >= 0;
}

// A failed search hands its -1 to operator[], which decides what the caller receives.
NodeRef CML::GetFirstNodeOfType(std::string_view data_type) const {
  return (*this)[GetFirstNodeOfTypei(data_type)];
}

int CML::GetFirstNodeOfTypei(std::string_view data_type) const {
  for (int index = 0; index < Count(); ++index) {
    if (Elements[index]->data_type == data_type) return index;
  }
  return -1;
}

NodeRef CML::GetLastNodeOfType(std::string_view data_type) const {
  return (*this)[GetLastNodeOfTypei(data_type)];
}

int CML::GetLastNodeOfTypei(std::string_view data_type) const {
  // Counts down to -1 when nothing matches, so the end of the walk is itself the sign of a miss.
  // An empty document starts there at once, and index is tested first so that Elements is not read
  // at -1.
  int index = Count() - 1;
  while (index >= 0 && Elements[index]->data_type != data_type) --index;
  return index;
}

std::vector<NodeRef> CML::AllChildNodes(int index) const { return NodesAt(AllChildNodesi(index)); }

// Nesting is read from order alone: a node's children are the nodes after it, up to the next one
// of its own type. With the types A B C B A, the node at 0 has the children 1, 2 and 3.
std::vector<int> CML::AllChildNodesi(int index) const {
  if (index == kAtCursor && Node) index = Node->ID();
  const NodeRef parent = (*this)[index];
  if (!parent) return {};
  std::vector<int> children;
  // Stepping before the test skips the parent, whose own type would otherwise end the loop at
  // once.
  while (++index < Count() && Elements[index]->data_type != parent->data_type)
    children.push_back(index);
  return children;
}

std::vector<NodeRef> CML::Children(int index) const { return NodesAt(Childreni(index)); }

// Keeps just the children that share the first child's type. In A B C B A, the children of 0 come
// down from 1, 2 and 3 to 1 and 3.
std::vector<int> CML::Childreni(int index) const {
  std::vector<int> children = AllChildNodesi(index);
  if (children.empty()) return children;
  // Refers into the node, not into children, so it stays valid while erase_if moves the positions.
  const std::string& child_type = Elements[children.front()]->data_type;
  std::erase_if(children, [&](int child) { return Elements[child]->data_type != child_type; });
  return children;
}

std::vector<NodeRef> CML::NodesWithField(std::string_view field, std::string_view val) const {
  std::vector<NodeRef> nodes;
  for (const NodeRef& node : Elements) {
    // An empty val accepts whatever the field holds. Has is needed for that case, since String
    // gives "" for a missing field too.
    if (node->Has(field) && (val.empty() || node->String(field) == val)) nodes.push_back(node);
  }
  return nodes;
}

NodeRef CML::NodeWithField(std::string_view field, std::string_view val) const {
  const std::vector<NodeRef> nodes = NodesWithField(field, val);
  return nodes.empty() ? nullptr : nodes.front();
}

std::vector<NodeRef> CML::DataWithField(std::string_view field, std::string_view val) const {
  return NodesWithField(field, val);
}

// Gives ids, not positions in Elements, so the result does not suit NodesAt.
std::vector<int> CML::DataWithFieldi(std::string_view field, std::string_view val) const {
  std::vector<int> ids;
  for (const NodeRef& node : NodesWithField(field, val)) ids.push_back(node->ID());
  return ids;
}

std::vector<NodeRef> CML::AllNodesOfType(std::string_view type_name, int starting_index,
                                         std::string_view stop_at_data_type) const {
  return NodesAt(AllNodesOfTypei(type_name, starting_index, stop_at_data_type));
}

std::vector<int> CML::AllNodesOfTypei(std::string_view type_name, int starting_index,
                                      std::string_view stop_at_data_type) const {
  std::vector<int> positions;
  // A negative start gives an empty result.
  for (int index = starting_index; index >= 0 && index < Count(); ++index) {
    const std::string& type = Elements[index]->data_type;
    // Tested before the match, so a stop type equal to type_name yields nothing. Looking for A
    // from 0 in A B A S A gives 0 and 2 with the stop S, and 0, 2 and 4 without one.
    if (!stop_at_data_type.empty() && type == stop_at_data_type) break;
    if (type == type_name) positions.push_back(index);
  }
  return positions;
}

std::vector<NodeRef> CML::AllDataOfType(std::string_view type_name, int starting_index,
                                        std::string_view stop_at_data_type) const {
  return AllNodesOfType(type_name, starting_index, stop_at_data_type);
}

std::vector<int> CML::AllDataOfTypei(std::string_view type_name, int starting_index,
                                     std::string_view stop_at_data_type) const {
  return AllNodesOfTypei(type_name, starting_index, stop_at_data_type);
}

// Each position has to lie within Elements, as nothing is checked here. The nodes are shared with
// the document, not copied, so a change to one shows in both.
std::vector<NodeRef> CML::NodesAt(const std::vector<int>& positions) const {
  std::vector<NodeRef> nodes;
  nodes.reserve(positions.size());
  for (const int position : positions) nodes.push_back(Elements[position]);
  return nodes;
}

}  // namespace lantern::QZT

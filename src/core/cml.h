// CML, the line-based markup that the save document is written in: a list of typed nodes with a
// cursor on one of them.
//
//   <Coins>
//       [id]10
//       [value]250
//       a loose line  // and a comment
//
// The format has no escaping. The document's own operations keep each node's id equal to its
// position, while a parsed text keeps the ids written in it: an `index` is a position, an `id` is
// the field. A lookup that misses gives null, -1, false or an empty list.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/cml_data.h"

namespace lantern::QZT {

// Walks a document's own list by position, so nodes may come and go on the way.
class cmlI {
 public:
  explicit cmlI(const std::vector<NodeRef>& nodes) : nodes_(&nodes) {}

  NodeRef operator*() const { return nodes_->at(index_); }
  void operator++() { ++index_; }
  bool operator==(std::default_sentinel_t /*end*/) const { return index_ >= nodes_->size(); }

 private:
  const std::vector<NodeRef>* nodes_;
  std::size_t index_ = 0;
};

class CML {
 public:
  static constexpr float CMLVersion = 2.1f;
  static constexpr int kAtCursor = -1;

  // Starts from the text resource `filename`, or empty when there is none.
  explicit CML(std::string_view filename = "");
  CML(const CML&) = delete;
  CML& operator=(const CML&) = delete;
  virtual ~CML() = default;

  virtual int Count() const;
  NodeRef operator[](int index) const;
  virtual NodeRef First() const;
  virtual NodeRef Last() const;
  cmlI begin() const { return cmlI(Elements); }
  static std::default_sentinel_t end() { return {}; }

  // Reading. Without a text to read, the document stays as it was.
  virtual bool ParseFile(std::string_view data);
  virtual bool Load(std::string_view PrefName);
  virtual bool LoadFile(std::string_view filename);  // A text resource, without its ".txt".
  virtual bool OpenFile(const std::string& FileName);
  virtual float DocumentCMLVersion();

  // Writing. Each of these brings the header up to date first, adding one if need be.
  virtual void ImbedCMLData();
  virtual std::string ToString(bool include_id = true);
  virtual bool Save(std::string_view PrefName, bool include_id = true);  // Does not flush.
  virtual bool SaveFile(const std::string& FileName, bool include_id = true);

  // Editing.
  virtual void Initialize();
  virtual void Clear();  // Also empties the nodes, for those who still hold them.
  virtual bool AddNode(std::string_view data_type, std::string_view combined = "");
  virtual bool InsertNode(std::string_view data_type, std::string_view combined = "");
  virtual bool InsertNode(int index, std::string_view data_type, std::string_view combined = "");
  virtual bool CopyNode(const cmlData& existing);
  virtual bool Join(const CML* other, CMLCopyMode copy_mode);
  virtual bool RemoveNode(int index);
  virtual bool RemoveCurrentNode();

  // The cursor.
  virtual bool PositionAtFirstNode();
  virtual bool PositionAtLastNode();
  virtual bool PositionAtNextNode();
  virtual bool PositionAtPreviousNode();
  virtual bool PositionAtNode(int index, int offset = 0);
  virtual bool PositionAtID(int id);
  virtual bool PositionAtFirstNodeOfType(std::string_view data_type);

  // Searching. The names that end in i give positions in place of nodes.
  virtual int FindNodeByID(int id, int offset = 0) const;
  virtual bool ContainsANodeOfType(std::string_view data_type) const;
  virtual NodeRef GetFirstNodeOfType(std::string_view data_type) const;
  virtual int GetFirstNodeOfTypei(std::string_view data_type) const;
  virtual NodeRef GetLastNodeOfType(std::string_view data_type) const;
  virtual int GetLastNodeOfTypei(std::string_view data_type) const;

  // A node's children follow it, up to the next node of its own type. Children keeps only those
  // of the first child's type.
  virtual std::vector<NodeRef> AllChildNodes(int index = kAtCursor) const;
  virtual std::vector<int> AllChildNodesi(int index = kAtCursor) const;
  virtual std::vector<NodeRef> Children(int index = kAtCursor) const;
  virtual std::vector<int> Childreni(int index = kAtCursor) const;

  // An empty `val` matches any text.
  virtual std::vector<NodeRef> NodesWithField(std::string_view field,
                                              std::string_view val = "") const;
  virtual NodeRef NodeWithField(std::string_view field, std::string_view val = "") const;
  virtual std::vector<NodeRef> DataWithField(std::string_view field,
                                             std::string_view val = "") const;
  // Unlike its kin, this one gives ids.
  virtual std::vector<int> DataWithFieldi(std::string_view field, std::string_view val = "") const;

  virtual std::vector<NodeRef> AllNodesOfType(std::string_view type_name, int starting_index = 0,
                                              std::string_view stop_at_data_type = "") const;
  virtual std::vector<int> AllNodesOfTypei(std::string_view type_name, int starting_index = 0,
                                           std::string_view stop_at_data_type = "") const;
  virtual std::vector<NodeRef> AllDataOfType(std::string_view type_name, int starting_index = 0,
                                             std::string_view stop_at_data_type = "") const;
  virtual std::vector<int> AllDataOfTypei(std::string_view type_name, int starting_index = 0,
                                          std::string_view stop_at_data_type = "") const;

  std::vector<NodeRef> Elements;
  NodeRef Node;  // The cursor.

 private:
  void ParseLine(std::string_view line);
  std::string NodeTexts(bool include_id, std::string_view after_each);
  bool MoveCursorTo(int index);
  void RenumberFrom(int index);
  std::vector<NodeRef> NodesAt(const std::vector<int>& positions) const;
};

}  // namespace lantern::QZT

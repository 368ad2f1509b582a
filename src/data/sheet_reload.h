// How a table replaces its rows, while the game runs, from a worksheet of a published spreadsheet.
//
// The settings "sheets.host" and "sheets.document_id" name the spreadsheet, and
// "sheets.<label>_worksheet_id" the worksheet. Without the host nothing is asked.
#pragma once

#include <string>

#include "data/cells_feed.h"
#include "engine/object.h"

namespace lantern::DataTypes {

// Runs one reload, and shows "Loading" and the table's label for as long as its object exists.
class Data_load final : public Component {
 public:
  // `idx` is the line of the screen that the label takes.
  static void Load(Object& go, int idx, std::string label, Routine routine);

  std::string label;
  int idx = 0;
};

// The table must outlive its reloads.
class LiveSheet {
 public:
  static constexpr std::string_view columnNames = CellsFeed::columnNames;
  static constexpr auto& GetColumnRow = CellsFeed::GetColumnRow;
  static constexpr auto& GetJson = CellsFeed::GetJson;
  static constexpr auto& GetCamelCase = CellsFeed::GetCamelCase;

  // Returns at once. A reload that fails keeps the old rows, logs why and does not call back.
  void Reload(Callback onCallLoaded = {});
  Routine iCaroutineLoad(Handle<Object> go, std::string url, Callback onCallLoaded);
  // Takes the rows of a reply, or keeps the old ones and logs why.
  bool Accept(std::string_view reply);

  float timeout_seconds = 10;

 protected:
  LiveSheet(std::string label, int idx) : label_(std::move(label)), idx_(idx) {}
  virtual ~LiveSheet() = default;

  // Throws std::invalid_argument, and changes nothing, when a cell does not read.
  virtual void TakeRows(const CellsFeed& feed) = 0;

 private:
  std::string FeedAddress() const;
  void ReportFailure(std::string_view reason) const;

  std::string label_;
  int idx_;
};

}  // namespace lantern::DataTypes

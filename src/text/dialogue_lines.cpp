/*
 * Turns the tab-separated dialogue script into the rows of a sheet. The sheet's constructor calls
 * Rows, which reads the asset, lets ParseDialogueScript cut it into lines and ReadRow into cells,
 * and then binds the rows to their texts. The cell readers throw std::invalid_argument without
 * knowing where the cell stands; ParseDialogueScript catches that and adds the place.
 */
#include "text/dialogue_lines.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/strings.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace lantern::DBTypes {
namespace {

constexpr char kScriptPath[] = "Text/Dialogue/script.tsv";
constexpr size_t kScriptColumns = 9;

template <class Number>
Number Checked(std::optional<Number> number, std::string_view cell) {
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", cell));
  return *number;
}

int ReadId(std::string_view cell) { return Checked(ParseInt(cell), cell); }
float ReadFloat(std::string_view cell) { return Checked(ParseFloat(cell), cell); }

// An empty cell gives an empty list and never reaches ReadId, which would have to make a number of
// it. "12,15" gives {12, 15}.
std::vector<int> ReadIds(std::string_view cell) {
  std::vector<int> ids;
  if (cell.empty()) return ids;
  for (const std::string& id : Split(cell, ',')) ids.push_back(ReadId(id));
  return ids;
}

std::array<float, 2> ReadPair(std::string_view cell) {
  const std::vector<std::string> pair = Split(cell, ',');
  if (pair.size() != 2) throw std::invalid_argument(fmt::format("\"{}\" is not x,y", cell));
  return {ReadFloat(pair[0]), ReadFloat(pair[1])};
}

DIALOGUE::eArrowAnchor ReadAnchor(std::string_view cell) {
  // Must keep the order of eArrowAnchor, because the position found is cast to the enum:
  // "bottom_left" is at index 2, the value of the third enumerator. The match is exact, so "none"
  // is refused.
  constexpr std::array<std::string_view, 6> kNames = {"right",        "right_bottom", "bottom_left",
                                                      "bottom_right", "NONE",         "left"};
  const auto name = std::ranges::find(kNames, cell);
  if (name == kNames.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not an arrow anchor", cell));
  }
  return static_cast<DIALOGUE::eArrowAnchor>(name - kNames.begin());
}

DIALOGUE ReadRow(std::string_view line) {
  const std::vector<std::string> cells = Split(line, '\t');
  // The fixed indices 0 to 8 below rely on this count.
  if (cells.size() != kScriptColumns) {
    throw std::invalid_argument(
        fmt::format("{} columns where {} are needed", cells.size(), kScriptColumns));
  }
  DIALOGUE row;
  row.id = ReadId(cells[0]);
  row.Who = cells[1];
  row.Next = ReadIds(cells[2]);
  row.Require = cells[3];
  row.Keys = cells[4];
  row.BubbleSize = ReadPair(cells[5]);
  row.BubblePosition = ReadPair(cells[6]);
  row.ArrowAnchor = ReadAnchor(cells[7]);
  row.ArrowOffset = ReadFloat(cells[8]);
  return row;
}

std::vector<DIALOGUE> Rows() {
  std::vector<DIALOGUE> rows = ParseDialogueScript(Resources::Read(kScriptPath));
  // One table serves all rows. The key is the id as text, so row 12 is bound under "12".
  const auto texts = std::make_shared<TextTable>("Dialogue");
  for (DIALOGUE& row : rows) row.BindTexts(texts, std::to_string(row.id));
  return rows;
}

}  // namespace

std::vector<DIALOGUE> ParseDialogueScript(std::string_view script) {
  const std::vector<std::string> lines = Split(script, '\n');
  std::vector<DIALOGUE> rows;
  // The first line holds the column names.
  for (size_t index = 1; index < lines.size(); ++index) {
    // Trim only decides whether the line is blank. ReadRow gets the line untrimmed, since tabs at
    // its end delimit empty cells that count as columns.
    if (Trim(lines[index]).empty()) continue;
    try {
      rows.push_back(ReadRow(lines[index]));
    } catch (const std::invalid_argument& fault) {
      throw FatalError(fmt::format("{}, line {}: {}", kScriptPath, index + 1, fault.what()));
    }
  }
  return rows;
}

// Lists the nine script columns and eleven languages, which have no cell in the script.
SheetDIALOGUE::SheetDIALOGUE()
    : Sheet(
          kFirstExport,
          {"int id",           "string Who",        "string en",          "int[] Next",
           "string Require",   "string Keys",       "float[] BubbleSize", "float[] BubblePosition",
           "enum ArrowAnchor", "float ArrowOffset", "string es",          "string zh_CN",
           "string ja",        "string ko",         "string fr",          "string de",
           "string it",        "string pt_PT",      "string ru",          "string zh_TW"},
          Rows()) {}

}  // namespace lantern::DBTypes

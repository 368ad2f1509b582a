// The plain reader of comma-separated text. Every comma separates, even between quotes; a value
// writes "|" for a comma of its own. Whatever does not fit the header row is dropped.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

// From a header cell to the row's value below it.
using CsvRow = std::map<std::string, std::string, std::less<>>;

// A text resource that has been loaded.
struct TextAsset {
  std::string text;
};

namespace CSVReader {

inline constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
inline constexpr std::string_view SPLIT_RE = ",";
inline constexpr std::string_view TRIM_CHARS = "\"";
inline constexpr char comma = '|';

using Columns = std::map<std::string, std::vector<std::string>, std::less<>>;

std::vector<CsvRow> Read(const TextAsset& asset);

// These two also trim the keys. `keySplit` is a regular expression.
std::vector<CsvRow> Read(std::string_view content, bool lowerCaseKey);
std::vector<CsvRow> ReadSpecialSplit(std::string_view content, bool lowerCaseKey,
                                     std::string_view keySplit);

// By column. A blank line adds an empty value to the first one.
Columns ReadPro(const TextAsset& asset);
// From the resource `file` + ".csv"; empty when there is none.
Columns ReadPro(std::string_view file);

}  // namespace CSVReader

namespace CSVHelper {

using Groups = std::vector<std::vector<CsvRow>>;

// Runs of rows with the same tag in the column `tagSeparator`. A row without a tag stays in the
// run. With no tags at all, the first gives one group and the second throws std::invalid_argument.
Groups GetListGroupCSV(const std::vector<CsvRow>& csvData, std::string_view tagSeparator);
Groups getListGroupCSV(const std::vector<CsvRow>& csvData,
                       std::string_view tagSeparator);  // By integers.

// "stage_12_hard" gives 12. Throws std::invalid_argument for a name without such a number.
int GetIdFromFileName(std::string_view filename);

}  // namespace CSVHelper

namespace LoadDataHelper {

// Both throw std::runtime_error on failure.
std::string ReadDataText(const std::string& pathFile);
void CreateDirectory(const std::string& path);

}  // namespace LoadDataHelper
}  // namespace lantern

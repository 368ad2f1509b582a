/*
 * Does the file work of the JSON store inside the data folder, and turns a failed write into an
 * exception.
 */
#include "core/json_file_store.h"

#include <filesystem>
#include <stdexcept>

#include "core/csv/plain_csv.h"
#include "core/files.h"
#include "engine/launch.h"

namespace lantern::SavingDataWithJson::detail {

std::string InDataFolder(std::string_view path) {
  // Joining an absolute path would discard the folder, so the root is stripped first: "/a.json"
  // becomes "a.json".
  return std::filesystem::path(Launch().data_folder) / std::filesystem::path(path).relative_path();
}

bool Exists(const std::string& file) { return std::filesystem::exists(file); }

std::string Read(const std::string& file) { return LoadDataHelper::ReadDataText(file); }

void Write(const std::string& file, std::string_view text) {
  if (!ReplaceFile(file, text)) throw std::runtime_error("cannot write " + file);
}

}  // namespace lantern::SavingDataWithJson::detail

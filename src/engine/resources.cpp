/*
 * Looks files up in a list of root folders, where the first folder that has a path hides the same
 * path in later ones. Exists, TryRead and Read all go through Locate, while List walks the folders
 * itself and merges what it finds. Until SetFolders has run the list is empty and nothing is
 * found.
 */
#include "engine/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/log.h"

namespace lantern::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

}  // namespace

void SetFolders(std::vector<std::string> folders) { Folders() = std::move(folders); }

std::optional<std::string> Locate(std::string_view path) {
  const fs::path relative(path);
  // Joining an absolute path to a folder would discard the folder. ".." is matched as a whole path
  // element, so "a/../b" is refused but a file named "a..b" is not.
  if (relative.is_absolute() ||
      std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    return std::nullopt;
  }
  for (const auto& folder : Folders()) {
    // Taking the error code keeps an unreadable folder from throwing, and the search goes on to
    // the next.
    std::error_code unreadable;
    if (fs::is_regular_file(folder / relative, unreadable)) return (folder / relative).string();
  }
  return std::nullopt;
}

bool Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> TryRead(std::string_view path) {
  const auto location = Locate(path);
  if (!location) return std::nullopt;
  const std::ifstream file(*location, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::string Read(std::string_view path) {
  if (auto content = TryRead(path)) return *std::move(content);
  throw FatalError(fmt::format("the asset {} is missing; build or install the game again", path));
}

std::vector<std::string> List(std::string_view folder) {
  // The set sorts the paths and lists one that lies in several folders once.
  std::set<std::string> paths;
  for (const fs::path root : Folders()) {
    // A missing folder yields an empty walk here instead of an exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      // Made relative to the root, so that a listed path can be passed to Read.
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).string());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace lantern::Resources

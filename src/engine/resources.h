// The game's read-only files, found by their path under assets/ ("Levels/Level3.json").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::Resources {

// The folders to search, in order. Set once, before anything is loaded.
void SetFolders(std::vector<std::string> folders);

// Where the resource lies on disk. A path that leads out of the folders finds nothing.
std::optional<std::string> Locate(std::string_view path);
bool Exists(std::string_view path);

std::optional<std::string> TryRead(std::string_view path);
// Throws a FatalError that names the resource when it is missing.
std::string Read(std::string_view path);

// The paths of all resources below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace lantern::Resources

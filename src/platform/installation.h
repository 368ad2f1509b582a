// Where the game's own files are: beside the program when it is installed, and otherwise in the
// folders that it was built from.
#pragma once

#include <string>
#include <vector>

namespace lantern {

struct Installation {
  std::vector<std::string> asset_folders;
  std::string film_module;
};

Installation FindInstallation();

}  // namespace lantern

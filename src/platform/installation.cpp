/*
 * Tells a build folder from an installed copy by the CMakeCache.txt that CMake leaves there, and
 * picks the asset folders and film module to match.
 */
#include "platform/installation.h"

#include <filesystem>

#include "platform/desktop.h"

namespace lantern {

Installation FindInstallation() {
  const std::filesystem::path here = ProgramFolder();
  if (exists(here / "CMakeCache.txt")) {
    return {.asset_folders = {SOURCE_ASSETS, here / "assets"}, .film_module = here / FILM_MODULE};
  }
  return {.asset_folders = {here / "../share/copper-lantern"},
          .film_module = here / "../lib/copper-lantern" / FILM_MODULE};
}

}  // namespace lantern

/*
 * Draws contact sheets of tiles, fighters, clips and effects into the folder named by the sole
 * argument, and exits with 1 after an exception or any logged error.
 */
#include <fmt/core.h>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/installation.h"
#include "studio.h"
#include "subjects.h"

int main(int argc, char** argv) try {
  using namespace lantern;
  if (argc != 2) throw std::invalid_argument("name the folder for the sheets");

  Resources::SetFolders(FindInstallation().asset_folders);
  Studio studio(argv[1]);
  ShootTiles(studio);
  ShootFighters(studio);
  ShootClips(studio);
  ShootEffects(studio);
  return Log::ErrorCount() > 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "contact-sheets: {}\n", error.what());
  return 1;
}

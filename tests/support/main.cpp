/*
 * Adds the tests' own assets to the installed asset folders, found relative to the first of them,
 * before any test runs.
 */
#include <gmock/gmock.h>

#include "engine/resources.h"
#include "platform/installation.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  auto folders = lantern::FindInstallation().asset_folders;
  folders.push_back(folders.front() + "/../tests/support/assets");
  lantern::Resources::SetFolders(folders);
  return RUN_ALL_TESTS();
}

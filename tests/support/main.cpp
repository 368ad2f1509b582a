#include <gmock/gmock.h>

#include "engine/resources.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  lantern::Resources::SetFolders(
      {SOURCE_ASSETS, BUILT_ASSETS, SOURCE_ASSETS "/../tests/support/assets"});
  return RUN_ALL_TESTS();
}

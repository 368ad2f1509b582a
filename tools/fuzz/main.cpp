// The fuzzer. It tries one parser in a run, named by --parser=NAME; see tools/run_fuzzer.
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/resources.h"
#include "parsers.h"
#include "platform/installation.h"
#include "support/test_world.h"

namespace lantern::fuzz {
namespace {

struct Parser {
  std::string_view name;
  void (*read)(std::string_view text);
};

// clang-format off
constexpr Parser kParsers[] = {
    {"markup", MarkupDocument},
    {"player_record", PlayerRecord},
    {"level_record", LevelRecord},
    {"tile_set", TileSet},
    {"csv_records", CsvRecords},
    {"plain_csv", PlainCsv},
    {"dialogue_clause", DialogueClause},
    {"rich_text", RichTextLayout},
    {"feed_reply", FeedReply},
    {"settings", SettingsFile},
};
// clang-format on

const Parser& ChosenParser(std::span<char*> arguments) {
  for (const Parser& parser : kParsers) {
    for (const char* argument : arguments) {
      if (argument == fmt::format("--parser={}", parser.name)) return parser;
    }
  }
  fmt::print(stderr, "Name one of these with --parser=NAME:\n");
  for (const Parser& parser : kParsers) fmt::print(stderr, "  {}\n", parser.name);
  std::exit(EXIT_FAILURE);
}

const std::string& ReplacedResources() {
  static const TemporaryFolder kFolder;
  return kFolder.path();
}

void StartWorld() {
  std::vector<std::string> folders = FindInstallation().asset_folders;
  folders.insert(folders.begin(), ReplacedResources());
  Resources::SetFolders(folders);
  // Never ended: the statics that hold its state go first when the program exits.
  static const TestWorld* const kWorld = std::make_unique<TestWorld>().release();
  (void)kWorld;
  Log::Redirect([](Log::Level level, std::string_view line) {
    if (level != Log::Level::kError) return;
    fmt::print(stderr, "The game reported a fault of its own: {}\n", line);
    std::abort();
  });
}

const Parser* chosen = nullptr;

}  // namespace

void ReplaceResource(const std::string& path, std::string_view text) {
  const auto file = std::filesystem::path(ReplacedResources()) / path;
  create_directories(file.parent_path());
  // A new file, since overwriting one makes some file systems wait for the disk.
  remove(file);
  std::ofstream(file, std::ios::binary) << text;
}

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  chosen = &ChosenParser({*argv, *argv + *argc});
  StartWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->read({reinterpret_cast<const char*>(data), size});
  return 0;
}

}  // namespace lantern::fuzz

/*
 * Reads a file whole or not at all, and replaces one by writing a neighbour and renaming it over
 * the old.
 */
#include "core/files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace lantern {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteToDisk(const std::string& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  // The content is written as one item, so 1 means all of it. An empty one would count as 0, hence
  // the check.
  if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1)
    return false;
  // The bytes must reach the disk before ReplaceFile renames.
  return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 4096> block{};
  while (const size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), size);
  }
  // fread also answers 0 on an error, which must not pass for the end.
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  const std::string beside = path + ".new";
  if (WriteToDisk(beside, content) && std::rename(beside.c_str(), path.c_str()) == 0) return true;
  unlink(beside.c_str());
  return false;
}

}  // namespace lantern

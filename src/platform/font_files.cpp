/*
 * Maps each face number to an installed font file and checks that it can be read before handing it
 * out.
 */
#include "platform/font_files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>

#include "engine/log.h"

namespace lantern {
namespace {

constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// In the order of Face. The four CJK entries share one collection and differ only in the index
// within it.
constexpr std::array<FontFile, kFaceCount> kFiles{{
    {"/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf", 0, "fonts-open-sans", 0},
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0, "fonts-comfortaa", 0.06f},
    {"/usr/share/fonts/opentype/tlwg/Loma-Bold.otf", 0, "fonts-tlwg-loma-otf", 0.01f},
    {kCjk, 0, "fonts-noto-cjk", 0.008f},
    {kCjk, 1, "fonts-noto-cjk", 0.008f},
    {kCjk, 2, "fonts-noto-cjk", 0.008f},
    {kCjk, 3, "fonts-noto-cjk", 0.008f},
}};

}  // namespace

const FontFile& FontFileOf(int face) {
  // A number outside the table throws std::out_of_range.
  const FontFile& file = kFiles.at(face);
  if (access(file.path, R_OK) != 0) {
    throw FatalError(fmt::format("the font {} is missing; install {}", file.path, file.package));
  }
  return file;
}

}  // namespace lantern

// Draws glyphs with FreeType when they are first asked for, and keeps them on shared pages.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <list>
#include <map>
#include <optional>

#include "engine/bitmap.h"
#include "engine/fonts.h"
#include "platform/font_files.h"
#include "platform/owned.h"

namespace lantern {

class GlyphCache {
 public:
  GlyphPicture Picture(const GlyphRequest& request);
  void Tidy();

 private:
  // Filled in shelves, each for glyphs of about one height.
  struct Page {
    struct Shelf {
      int top;
      int height;
      int filled;
    };

    Page();
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Bitmap bitmap;
    Texture texture;
    std::vector<Shelf> shelves;
  };

  FT_Face Open(int face);
  GlyphPicture Rasterise(const GlyphRequest& request);
  GlyphPicture Store(const FT_Bitmap& coverage, glm::ivec2 top_left);

  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::array<Owned<FT_FaceRec, FT_Done_Face>, kFaceCount> faces_;
  std::array<float, kFaceCount> added_weights_{};
  std::list<Page> pages_;
  std::map<GlyphRequest, GlyphPicture> pictures_;
};

}  // namespace lantern

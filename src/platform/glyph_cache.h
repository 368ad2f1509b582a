// Has glyphs drawn when they are first asked for, and keeps them on shared pages.
#pragma once

#include <list>
#include <map>
#include <optional>

#include "engine/bitmap.h"
#include "platform/glyph_rasteriser.h"
#include "platform/system_fonts.h"
#include "platform/worker.h"

namespace lantern {

class GlyphCache {
 public:
  explicit GlyphCache(GlyphTiming timing) : timing_(timing) {}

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

  // The same glyph at the nearest size that there is, stretched; nothing if there is none.
  GlyphPicture StandInFor(const GlyphRequest& request) const;
  GlyphPicture Store(const GlyphCoverage& coverage);

  GlyphTiming timing_;
  GlyphRasteriser rasteriser_;
  std::list<Page> pages_;
  std::map<GlyphRequest, GlyphPicture> pictures_;
  std::map<GlyphRequest, std::future<GlyphCoverage>> ordered_;
  Worker worker_;
};

}  // namespace lantern

// Text by HarfBuzz, libunibreak and FreeType. A font is opened when a character first needs it.
#pragma once

#include <memory>

#include "engine/fonts.h"

namespace lantern {

// When a letter that has not been seen at its size before is drawn.
enum class GlyphTiming {
  // The frame waits for it, so that every picture is exact.
  kAtOnce,
  // On a thread of its own, a frame or so late, so that no frame waits.
  kOffTheFrame,
};

std::unique_ptr<Fonts> MakeSystemFonts(GlyphTiming timing = GlyphTiming::kAtOnce);

}  // namespace lantern

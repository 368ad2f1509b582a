// Text by HarfBuzz, libunibreak and FreeType. A font is opened when a character first needs it.
#pragma once

#include <memory>

#include "engine/fonts.h"

namespace lantern {

std::unique_ptr<Fonts> MakeSystemFonts();

}  // namespace lantern

/*
 * Compares fonts that draw glyphs at once with fonts that draw them off the frame, polling the
 * latter until both give the same area.
 */
#include <gtest/gtest.h>

#include "platform/system_fonts.h"
#include "support/http_server.h"

namespace lantern {
namespace {

TEST(Glyphs, OffTheFrameALetterComesLateButExactAndAnotherSizeStandsInMeanwhile) {
  const auto exact = MakeSystemFonts(GlyphTiming::kAtOnce);
  const auto fonts = MakeSystemFonts(GlyphTiming::kOffTheFrame);
  const Glyph seven = fonts->Shape(U"7", Typeface::kBody, CjkForms::kJapanese).front().glyph;
  const GlyphRequest small{.glyph = seven, .em = 20 * 64};
  const GlyphRequest large{.glyph = seven, .em = 40 * 64};
  const auto arrives = [&](const GlyphRequest& request) {
    return Eventually([&] {
      fonts->Tidy();
      return fonts->Picture(request).area == exact->Picture(request).area;
    });
  };

  EXPECT_FALSE(fonts->Picture(small).texture);
  ASSERT_TRUE(arrives(small));
  // The large glyph is not drawn yet, so the small one stands in at 40 / 20 = 2 times its size.
  // This needs the small one to have arrived first.
  EXPECT_EQ(fonts->Picture(large).area.size(), fonts->Picture(small).area.size() * 2.f);
  EXPECT_TRUE(arrives(large));
}

}  // namespace
}  // namespace lantern

/*
 * Checks the path of marked-up text from parsing through shaping to fitting in a box.
 * ParseRichText yields characters and styles, ShapeText turns them into pieces that refer back to
 * those characters by index, and FitText gives origins to the pieces it places. Everything past
 * parsing takes its fonts from the current platform, so those tests create a TestWorld first. A
 * label and the translation files then go through the same stages.
 */
#include "engine/text.h"

#include <gmock/gmock.h>

#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/text_layout.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(RichText, KnownTagsVanishAndEverythingElseStands) {
  // A tag with a bad value, such as <size=-5%>, stays as text, while a stray closing tag vanishes.
  // In the last row each broken UTF-8 sequence becomes one U+FFFD however many bytes it has: the
  // three bytes ED A0 80 give a single mark.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<b>a</b><i>b</i><color=#ff000080>c</color><size=120%>d</size>", "abcd"},
      {"one<br>two\r\n", "one\ntwo\n"},
      {"a<sprite=4><sprite name=\"icons/coin\">b", "ab"},
      {"</color></size></b>x", "x"},
      {"1 < 2 <<b>> <hero> <color=red> <size=-5%> <sprite=> <b",
       "1 < 2 <> <hero> <color=red> <size=-5%> <sprite=> <b"},
      {"é日😀", "é日😀"},
      {"\xC3(\xC0\xAF\xED\xA0\x80\xE6\x97", "\uFFFD(\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(ParseRichText(markup).Plain(), plain);
}

TEST(RichText, ColoursNest) {
  const auto styles = ParseRichText("<color=#ff0000>a<color=#0000ff>b</color>c</color>d").styles;
  // One style each for a, b, c and d. Closing the inner colour returns to red, not to no colour.
  ASSERT_EQ(styles.size(), 4);
  EXPECT_EQ(styles[1].color, Color::Hex(0x0000ff));
  EXPECT_EQ(styles[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(styles[3].color, std::nullopt);
}

// Without their blanks.
std::vector<std::string> Lines(const std::string& markup, float width_in_ems) {
  // With shrink_to at 1 the text keeps its size, so a narrow box can only make it wrap.
  const TextLook look{.shrink_to = 1};
  const ShapedText text = ShapeText(markup, look, *CurrentPlatform().fonts);
  std::map<float, RichText> from_the_top;
  for (const auto& [piece, origin] :
       FitText(text, look, {0, 0, width_in_ems * look.size, 0}).placed) {
    // Heights grow upwards, so the negated y sorts the top line first. Pieces join a line only if
    // their y is exactly equal.
    from_the_top[-origin.y].characters += text.rich.characters[text.pieces[piece].character];
  }
  std::vector<std::string> lines;
  for (const auto& [y, line] : from_the_top) lines.push_back(line.Plain());
  return lines;
}

TEST(TextLayout, EachScriptBreaksWhereItsReadersExpect) {
  using testing::ElementsAre;
  const TestWorld world;
  EXPECT_THAT(Lines("a bc unbreakable d\ne", 4), ElementsAre("abc", "unbreakable", "d", "e"));
  // Four characters would fit, but a line may not start with the full stop, so 四 moves down with
  // it.
  EXPECT_THAT(Lines("一二三四。五", 4.5f), ElementsAre("一二三", "四。五"));
  // Korean breaks at its spaces, not between syllables.
  EXPECT_THAT(Lines("세 개를 100번은", 5.2f), ElementsAre("세개를", "100번은"));
  EXPECT_THAT(Lines("火のファイアーブースト", 8), ElementsAre("火の", "ファイアーブースト"));
  // No character at all, and the line breaker's own mark for the end of a text.
  EXPECT_THAT(Lines("a\uFFFFb\nc", 4), ElementsAre("a\uFFFFb", "c"));
}

TEST(TextLayout, TightLinesDoNotRunIntoEachOther) {
  const TestWorld world;
  TextLook look;
  look.extra_line_spacing = -0.65f;
  const ShapedText text = ShapeText("一\n二", look, *CurrentPlatform().fonts);
  const auto placed = FitText(text, look, {0, 0, 0, 0}).placed;
  // The negative spacing draws the lines together, yet the baselines stay one full text size
  // apart.
  EXPECT_NEAR(placed.front().origin.y - placed.back().origin.y, look.size, 0.01f);
}

TEST(TextLayout, ALabelShrinksBeforeItOverflows) {
  const TestWorld world;
  Object& object = Object::Create("Label");
  auto& label = object.Add<Text>("Supper time", TextLook{.shrink_to = 0.5f, .wrap = false});
  const Vec2 wanted = label.PreferredSize();
  for (const float share : {1.f, 0.7f, 0.4f}) {
    object.size = wanted * Vec2(share, 1);
    // At 0.4 of the wanted width the shrinking stops at 0.5, so the ink is wider than the box.
    EXPECT_EQ(label.Overflows(), share < 0.5f);
    EXPECT_NEAR(label.InkBounds().width, wanted.x * std::max(share, 0.5f), wanted.x * 0.04f);
  }
  label.text = "Tea";
  EXPECT_FALSE(label.Overflows());
}

TEST(Fonts, HaveEveryCharacterAndPictureOfEveryTranslation) {
  const TestWorld world;
  for (const std::string& file : Resources::List("Text")) {
    if (!file.ends_with(".tsv")) continue;
    const ShapedText text =
        ShapeText(Resources::Read(file) + "Tiếng Việt ไทย", {}, *CurrentPlatform().fonts);
    for (const auto& piece : text.pieces) {
      const char32_t character = text.rich.characters[piece.character];
      // Glyph 0 is the font's missing character. The index in the message counts characters after
      // the markup has been taken out.
      ASSERT_TRUE(character == RichText::kPicture ? piece.sprite != nullptr
                                                  : piece.glyph.index != 0)
          << file << " at character " << piece.character;
    }
  }
}

}  // namespace
}  // namespace lantern

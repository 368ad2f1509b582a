/*
 * Checks the helpers that turn numbers into short texts and texts into dates, along with integer
 * arithmetic that stops at the limits of int. The cases sit at the thresholds where a format
 * changes and at the extremes where plain int arithmetic would overflow.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/extension_functions.h"
#include "core/saturate.h"
#include "core/utility_game.h"

namespace lantern {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(NumberTexts, Currency) {
  // Shortening cuts instead of rounding, so 1234999 becomes 1234K, and it leaves negative amounts
  // alone. The smallest int is included because its positive counterpart does not fit an int.
  const struct {
    int amount;
    bool cutoff;
    const char* text;
  } cases[] = {
      {9999, true, "9999"},
      {10000, true, "10K"},
      {1234999, true, "1234K"},
      {123456, false, "123456"},
      {-123456, false, "-123456"},
      {1234567, false, "1,234,567"},
      {-123456789, true, "-123,456,789"},
      {kLeast, false, "-2,147,483,648"},
  };
  for (const auto& [amount, cutoff, text] : cases)
    EXPECT_EQ(WVKExtensionFunctions::FormattedCurrency(amount, cutoff), text);
}

TEST(NumberTexts, Timers) {
  EXPECT_EQ(WVKExtensionFunctions::ConvertToTimer(59), "00:00:59");
  EXPECT_EQ(WVKExtensionFunctions::ConvertToTimer(3661), "01:01:01");
  // Hours neither wrap at 24 nor stop at two digits: 360000 / 3600 = 100.
  EXPECT_EQ(WVKExtensionFunctions::ConvertToTimer(360000), "100:00:00");
}

TEST(NumberTexts, ShortFormsAreNeverRoundedUp) {
  // 999999 must not turn into 1000K. 999999936 is the largest float below a billion, so it tests
  // the same edge for M.
  const std::pair<float, const char*> cases[] = {
      {9999, "9999"},     {10000, "10K"},    {12399, "12.3K"},
      {999999, "999.9K"}, {1.25e6f, "1.2M"}, {999999936.f, "999.9M"},
      {2e9f, "2B"},       {1e12f, "1T"},     {1.5e12f, "1.5T"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(UtilityGame::ConvertKMT(number), text);
}

TEST(NumberTexts, Placeholders) {
  // Doubled braces stand for one, so {{{0}}} gives {7}. An index past the three arguments, a stray
  // brace or a name yields the error text and does not throw.
  const std::pair<const char*, const char*> cases[] = {
      {"{1} has {0}, {{{0}}}", "Rusty has 7, {7}"},
      {"{0:00} {0:D3} {2:F1} {2:0.###} {2}", "07 007 2.3 2.25 2.25"},
      {"[{0,3}][{1,-6}]", "[  7][Rusty ]"},
      {"{3}", "Error Content!"},
      {"{0", "Error Content!"},
      {"}", "Error Content!"},
      {"{name}", "Error Content!"},
  };
  for (const auto& [format, text] : cases)
    EXPECT_EQ(UtilityGame::Format(format, {7, "Rusty", 2.25f}), text);
}

TEST(NumberTexts, Dates) {
  EXPECT_EQ(UtilityGame::ConvertStringTime("20240229102030"), (DateTime{2024, 2, 29, 10, 20, 30}));
  // 2023 is no leap year, so 29 February is refused.
  EXPECT_THROW(UtilityGame::ConvertStringTime("20230229102030"), std::invalid_argument);
  EXPECT_THROW(UtilityGame::ConvertStringTime("2024"), std::invalid_argument);
}

TEST(Saturation, StopsAtTheEndThatItRanInto) {
  EXPECT_EQ(SaturatingAdd(kMost, 1), kMost);
  EXPECT_EQ(SaturatingAdd(kLeast, -1), kLeast);
  // The true result is 2147483648, one more than int can hold.
  EXPECT_EQ(SaturatingSubtract(0, kLeast), kMost);
  EXPECT_EQ(SaturatingMultiply(kMost, -2), kLeast);
  EXPECT_EQ(SaturatingMultiply(kLeast, -1), kMost);
  EXPECT_EQ(SaturateToInt(-2.9), -2);
  EXPECT_EQ(SaturateToInt(-1e30), kLeast);
}

TEST(TileSlots, OnlyTheFiveSnacksOfTheTableHaveOne) {
  std::vector<int> slots;
  // The reference matters: &tile is then the address of the table's own row, not of a copy.
  for (const auto& tile : DBTypes::SheetTILES())
    slots.push_back(WVKExtensionFunctions::TileIndex(&tile));
  EXPECT_THAT(slots, testing::ElementsAre(-1, -1, -1, 1, 3, 2, 0, 4, -1, -1, -1, -1));
  EXPECT_EQ(WVKExtensionFunctions::TileIndex(nullptr), -1);
}

}  // namespace
}  // namespace lantern

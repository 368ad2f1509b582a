/*
 * Turns markup into a row of characters with one style each. Parse consumes the text from the
 * front: at a '<' it tries to obey a tag, and failing that TakeCharacter decodes one character.
 * Tags change the parser's current style, which Add copies into each new character, so a tag
 * affects only what follows it. Colours and sizes nest on stacks, while bold and italic are plain
 * switches. Plain goes the other way, back to UTF-8.
 */
#include "engine/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace lantern {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
// Limits the search for '>', brackets included, so that text full of '<' is not scanned to its end
// for each one. A longer tag is shown as text.
constexpr std::size_t kLongestTag = 96;
constexpr unsigned kSmallestPercent = 10;
constexpr unsigned kLargestPercent = 1000;

// By the number of bytes that follow the first: its marker bits, and the least code that needs
// them.
constexpr std::array<unsigned, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> kLeastCodes{0, 0x80, 0x800, 0x10000};

// Needs non-empty text and takes at least one byte, which keeps Parse moving. A byte that breaks a
// sequence is left for the next call: C3 41 gives a replacement and then "A".
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 80 to BF only continue a character, and nothing valid begins with F8 or above.
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;
  const std::size_t following = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
  // C3 A9 gives 3 here, and then 3 << 6 | 0x29, which is E9.
  char32_t code = lead - kLeadMarks[following];
  for (std::size_t i = 0; i < following; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Refuses codes written with more bytes than they need, such as C0 80 for 0, as well as
  // surrogates and codes beyond Unicode.
  return code < kLeastCodes[following] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

void AppendUtf8(std::string& text, char32_t code) {
  std::size_t following = 3;
  while (code < kLeastCodes[following]) --following;
  // 20AC has two following bytes and becomes E2 82 AC.
  text += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

std::optional<std::uint32_t> Number(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const auto [end, fault] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The whole text must be digits: an empty one, left-over characters or a value beyond 32 bits
  // give nothing.
  if (fault != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view value) {
  if (!value.starts_with('#')) return std::nullopt;
  const auto number = Number(value.substr(1), 16);
  if (number && value.size() == 7) return Color::Hex(*number);
  // The sizes count the '#'. In "#ff000080" the upper 24 bits are the colour and the last byte,
  // 128, gives an alpha of about 0.5.
  if (number && value.size() == 9)
    return Color::Hex(*number >> 8, static_cast<float>(*number & 0xFF) / 255);
  return std::nullopt;
}

std::optional<float> ParseScale(std::string_view value) {
  if (!value.ends_with('%')) return std::nullopt;
  const auto percent = Number(value.substr(0, value.size() - 1), 10);
  if (!percent) return std::nullopt;
  // "150%" gives 1.5, while "5%" is raised to 0.1 and "5000%" lowered to 10.
  return static_cast<float>(std::clamp(*percent, kSmallestPercent, kLargestPercent)) / 100;
}

class Parser {
 public:
  RichText Parse(std::string_view markup) {
    while (!markup.empty()) {
      const auto close =
          markup.starts_with('<') ? markup.substr(0, kLongestTag).find('>') : markup.npos;
      // When the tag is refused, just its '<' is taken as text and reading goes on behind it.
      // "<<b>" thus shows one '<' and still turns bold on.
      if (close != markup.npos && Obey(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
      } else if (const char32_t character = TakeCharacter(markup); character != U'\r') {
        // A picture mark typed in the text has no sprite, so it must not pass for a real picture.
        // Carriage returns were dropped above, which leaves one line break of a CR LF pair.
        Add(character == RichText::kPicture ? kReplacement : character);
      }
    }
    return std::move(text_);
  }

 private:
  // The sole place that adds characters, which keeps `characters` and `styles` equally long.
  void Add(char32_t character, std::string_view sprite = "") {
    text_.characters += character;
    text_.styles.push_back({.bold = bold_,
                            .italic = italic_,
                            .color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                            .scale = scales_.empty() ? 1 : scales_.back(),
                            .sprite = std::string(sprite)});
  }

  // False when it is no tag after all.
  bool Obey(std::string_view tag) {
    if (const auto equals = tag.find('='); equals != tag.npos) {
      std::string_view value = tag.substr(equals + 1);
      // The size test stops a lone quote from counting as both the opening and the closing one.
      if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        value = value.substr(1, value.size() - 2);
      }
      return Obey(tag.substr(0, equals), value);
    }
    if (tag == "b" || tag == "/b") {
      bold_ = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      italic_ = tag == "i";
    } else if (tag == "/color") {
      // Brings back the enclosing colour. A closing tag with nothing open is swallowed without
      // effect.
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag == "/size") {
      if (!scales_.empty()) scales_.pop_back();
    } else if (tag == "br") {
      Add(U'\n');
    } else {
      return false;
    }
    return true;
  }

  bool Obey(std::string_view name, std::string_view value) {
    // Value and name must both fit, so a known name with a bad value is refused and shows as text.
    // "sprite name" is what stands before the '=' in a tag like <sprite name="coin">.
    if (const auto color = ParseColor(value); color && name == "color") {
      colors_.push_back(*color);
    } else if (const auto scale = ParseScale(value); scale && name == "size") {
      scales_.push_back(*scale);
    } else if ((name == "sprite" || name == "sprite name") && !value.empty()) {
      Add(RichText::kPicture, value);
    } else {
      return false;
    }
    return true;
  }

  RichText text_;
  bool bold_ = false;
  bool italic_ = false;
  std::vector<Color> colors_;
  std::vector<float> scales_;
};

}  // namespace

std::string RichText::Plain() const {
  std::string plain;
  for (const char32_t character : characters) {
    if (character != kPicture) AppendUtf8(plain, character);
  }
  return plain;
}

RichText ParseRichText(std::string_view markup) { return Parser().Parse(markup); }

}  // namespace lantern

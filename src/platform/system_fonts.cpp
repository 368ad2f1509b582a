/*
 * Turns text into positioned glyphs, finds where its lines may end, and passes requests for glyph
 * pictures to a cache. Shaping picks a face for each character, cuts the text into runs of one
 * face and has HarfBuzz shape each run. Measures come out as fractions of an em, whatever size the
 * text is drawn at. Line breaking needs no font. Choosing a face and shaping both go through one
 * table of fonts, which are opened on first use.
 */
#include "platform/system_fonts.h"

#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <array>

#include "platform/font_files.h"
#include "platform/glyph_cache.h"
#include "platform/owned.h"

namespace lantern {
namespace {

// HarfBuzz reports positions as whole numbers on this scale, so an advance of 2048 is half an em.
constexpr int kUnitsPerEm = 4096;

hb_script_t ScriptOf(char32_t character) {
  return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

// ASCII above the space counts too, so a digit or a full stop stays with the Hangul beside it.
bool IsPartOfKoreanWord(char32_t character) {
  return ScriptOf(character) == HB_SCRIPT_HANGUL || (character > U' ' && character < 0x80);
}

// The long vowel mark belongs to no script of its own, but only ever lengthens a katakana word.
bool IsPartOfKatakanaWord(char32_t character) {
  return ScriptOf(character) == HB_SCRIPT_KATAKANA || character == U'\u30FC';
}

// The library would break Korean between any two syllables, but its words are spaced; and a
// Japanese reader may see a line end anywhere but inside a loanword written in katakana.
bool WithinWord(char32_t before, char32_t after) {
  // One of the two must itself be Hangul. Otherwise any two ASCII characters would pass, and plain
  // English could not break after a hyphen.
  const bool korean = ScriptOf(before) == HB_SCRIPT_HANGUL || ScriptOf(after) == HB_SCRIPT_HANGUL;
  return (korean && IsPartOfKoreanWord(before) && IsPartOfKoreanWord(after)) ||
         (IsPartOfKatakanaWord(before) && IsPartOfKatakanaWord(after));
}

class SystemFonts final : public Fonts {
 public:
  explicit SystemFonts(GlyphTiming timing) : pictures_(timing) { init_linebreak(); }

  std::vector<ShapedGlyph> Shape(std::u32string_view text, Typeface typeface,
                                 CjkForms forms) override {
    std::vector<int> faces;
    for (const char32_t character : text) {
      // A combining mark takes the face of the character before it, so that both fall into one run
      // and can be shaped together.
      const bool accent = !faces.empty() && ScriptOf(character) == HB_SCRIPT_INHERITED;
      faces.push_back(accent ? faces.back() : FaceFor(character, typeface, forms));
    }
    const std::vector<std::uint32_t> codes(text.begin(), text.end());
    std::vector<ShapedGlyph> glyphs;
    // Each run is the longest stretch of one face: faces 0 0 2 2 0 give [0, 2), [2, 4) and [4, 5).
    for (std::size_t first = 0, end = 0; first < faces.size(); first = end) {
      while (end < faces.size() && faces[end] == faces[first]) ++end;
      ShapeRun(codes, first, end, faces[first], glyphs);
    }
    return glyphs;
  }

  std::vector<bool> LineBreaks(std::u32string_view text) override {
    if (text.empty()) return {};
    std::vector<utf32_t> codes(text.begin(), text.end());
    // The library takes U+FFFF for the end of the text, and aborts when more follows.
    std::ranges::replace(codes, utf32_t{0xFFFF}, utf32_t{0xFFFD});
    std::vector<char> verdicts(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, verdicts.data());
    // Entry i tells whether a line may end after character i. The loop stops short of the last
    // one, which stays true.
    std::vector<bool> breaks(codes.size(), true);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      breaks[i] = !WithinWord(text[i], text[i + 1]) &&
                  (verdicts[i] == LINEBREAK_ALLOWBREAK || verdicts[i] == LINEBREAK_MUSTBREAK);
    }
    return breaks;
  }

  GlyphPicture Picture(const GlyphRequest& request) override { return pictures_.Picture(request); }
  void Tidy() override { pictures_.Tidy(); }

 private:
  struct OpenFont {
    Owned<hb_font_t, hb_font_destroy> font;
    float added_weight = 0;
  };

  // Opens a face once and returns the kept font from then on.
  const OpenFont& Open(int face) {
    OpenFont& open = fonts_.at(face);
    if (open.font) return open;
    const FontFile& file = FontFileOf(face);
    // The blob and the face can be let go on return, because HarfBuzz counts references and the
    // font holds its own.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file.index));
    open.font.reset(hb_font_create(tables.get()));
    open.added_weight = file.added_weight;
    hb_font_set_scale(open.font.get(), kUnitsPerEm, kUnitsPerEm);
    return open;
  }

  int FaceFor(char32_t character, Typeface typeface, CjkForms forms) {
    if (ScriptOf(character) == HB_SCRIPT_THAI) return kThaiFace;
    const int own = typeface == Typeface::kHeading ? kHeadingFace : kBodyFace;
    // The sum relies on the CJK faces being numbered from the Japanese one in the order of
    // CjkForms.
    for (const int face : {own, int{kBodyFace}, kJapaneseFace + static_cast<int>(forms)}) {
      hb_codepoint_t glyph = 0;
      if (hb_font_get_nominal_glyph(Open(face).font.get(), character, &glyph)) return face;
    }
    // No face has the character, so its own face will show its missing-glyph shape.
    return own;
  }

  void ShapeRun(const std::vector<std::uint32_t>& text, std::size_t first, std::size_t end,
                int face, std::vector<ShapedGlyph>& glyphs) {
    // Joined letters would appear together in a text that is typed out, and cannot be spaced.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0,
                                               HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in with the run marked out. HarfBuzz then sees the neighbours, and
    // clusters count from the start of the text, not of the run.
    hb_buffer_add_utf32(buffer.get(), text.data(), static_cast<int>(text.size()), first,
                        static_cast<int>(end - first));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be guessed from the device's.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // This fills in only what is still unset, so it must follow the direction and the language;
    // the script is left to guess.
    hb_buffer_guess_segment_properties(buffer.get());
    const OpenFont& open = Open(face);
    hb_shape(open.font.get(), buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    for (unsigned i = 0; i < count; ++i) {
      const float advance = static_cast<float>(positions[i].x_advance) / kUnitsPerEm;
      // An advance of 0.5 with an added weight of 0.04 becomes 0.52. A mark that has no advance
      // keeps none, or it would push the next letter away.
      glyphs.push_back(
          {.glyph = {face, infos[i].codepoint},
           .character = infos[i].cluster,
           .advance = advance > 0 ? advance + open.added_weight / 2 : advance,
           .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / float{kUnitsPerEm}});
    }
  }

  // Indexed by face. The array never moves, so a reference from Open stays good while other faces
  // open.
  std::array<OpenFont, kFaceCount> fonts_;
  GlyphCache pictures_;
};

}  // namespace

std::unique_ptr<Fonts> MakeSystemFonts(GlyphTiming timing) {
  return std::make_unique<SystemFonts>(timing);
}

}  // namespace lantern

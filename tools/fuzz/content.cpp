// What designers and translators write.
#include <cmath>

#include "data/db.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/text_layout.h"
#include "level/dialogue_clauses.h"
#include "level/level_info.h"
#include "parsers.h"
#include "progress/game_keys.h"

namespace lantern::fuzz {
namespace {

// A faulty level ends the game with a line that names the file; any other can be set on the stage.
void LoadFirstLevel() {
  // Only FatalError is let through; a broken promise is a logic_error and leaves this function, to
  // be reported by the fuzzer.
  Allowing<FatalError>([] {
    const WVKLevelData level(0);
    for (const std::string& wave : level.EnemyWaves()) {
      const auto enemy = DB::ENEMIES()[wave];
      Expect(enemy && enemy->CalculateHP() > 0 && enemy->CalculateDamage() > 0,
             "every wave is an enemy that lives and strikes");
    }
    for (const auto& [row, cells] : level.Tiles()) {
      // The lookup is itself the trial, and its result is dropped.
      for (const auto& [token] : cells) DB::TILES()[token];
    }
  });
}

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Shapes, measures and fits one text. The three rooms are an ample one, one of a single unit and
// an empty one, and even the last must give finite places and valid piece indices.
void LayOut(std::string_view markup, const TextLook& look) {
  const ShapedText text = ShapeText(markup, look, *CurrentPlatform().fonts);
  Expect(text.rich.styles.size() == text.rich.characters.size(), "each character has a style");
  Expect(IsFinite(MeasureText(text, look, 300)), "a text has a size");
  for (const Rect& room : {Rect{0, 0, 600, 200}, Rect{0, 0, 1, 1}, Rect{}}) {
    for (const auto& [piece, origin] : FitText(text, look, room).placed)
      Expect(piece < text.pieces.size() && IsFinite(origin), "each glyph has a place");
  }
}

}  // namespace

void LevelRecord(std::string_view text) {
  ReplaceResource("Levels/Level0.json", text);
  LoadFirstLevel();
}

// Goes through the same level load as LevelRecord, because the tile set is read along with the
// level's tiles.
void TileSet(std::string_view text) {
  ReplaceResource("TileSets/TileSetTutorial.txt", text);
  LoadFirstLevel();
}

// The first line is the clause, and the rest the keys that it works on.
void DialogueClause(std::string_view text) {
  // Without a line break the whole text is the clause and the keys are empty. With one, the keys'
  // text starts at the break itself: "GET A 1\nX" gives "GET A 1" and "\nX".
  const std::string_view clause = text.substr(0, text.find('\n'));
  CMLGameKeys keys;
  keys.ParseFile(text.substr(clause.size()));
  // Stands outside Allowing, so it may not refuse any clause.
  FillPlaceholders(clause, keys);
  // Each reading has its own Allowing, so a refused requirement doesn't keep the key clause from
  // being tried.
  Allowing<InvalidReqDefinitionException>([&] { FailedRequirement(1, clause, keys); });
  Allowing<InvalidKeyDefinitionException>([&] {
    ApplyKeyClause(1, clause, keys, [](const std::vector<std::string>& words) {
      Expect(!words.empty(), "a command has a name");
      CommandArguments(words);
    });
  });
}

void RichTextLayout(std::string_view text) {
  ParseRichText(text).Plain();
  LayOut(text, {});
  // The second look takes the other paths: the heading face, no wrapping and Korean forms.
  LayOut(text, {.typeface = Typeface::kHeading, .wrap = false, .cjk_forms = CjkForms::kKorean});
}

}  // namespace lantern::fuzz

/*
 * Looks up the fight's words in a table held by RunState, in the language that ShownLanguage gives
 * at each call.
 */
#include "text/fight_texts.h"

#include "core/composite_format.h"
#include "data/text_table.h"
#include "engine/run_state.h"
#include "text/shown_language.h"

namespace lantern {
namespace {

struct FightTexts : TextTable {
  FightTexts() : TextTable("Fight") {}
};

}  // namespace

const std::string& FightText(const std::string& id) {
  return RunState<FightTexts>().Text({id}, ShownLanguage());
}

std::string EnemyCaption(const std::string& name, int level) {
  // An empty result means no translation, and the caption then shows the name as given.
  const std::string& translated = FightText("enemy_" + name);
  return CompositeFormat(FightText("enemy"), {translated.empty() ? name : translated, level});
}

}  // namespace lantern

#include "text/fight_texts.h"

#include "core/composite_format.h"
#include "core/front_end.h"
#include "data/text_table.h"
#include "data/translation.h"
#include "engine/run_state.h"

namespace lantern {
namespace {

struct FightTexts : TextTable {
  FightTexts() : TextTable("Fight") {}
};

}  // namespace

const std::string& FightText(const std::string& id) {
  return RunState<FightTexts>().Text({id},
                                     OnTheMap() ? DTranslation::language() : TableLanguage::en);
}

std::string EnemyCaption(const std::string& name, int level) {
  const std::string& translated = FightText("enemy_" + name);
  return CompositeFormat(FightText("enemy"), {translated.empty() ? name : translated, level});
}

}  // namespace lantern

/*
 * Looks up a row of the "Cards" table in the shown language and fills in its values.
 */
#include "text/card_texts.h"

#include "data/text_table.h"
#include "engine/run_state.h"
#include "text/shown_language.h"

namespace lantern {
namespace {

struct CardTexts : TextTable {
  CardTexts() : TextTable("Cards") {}
};

}  // namespace

std::string CardText(const std::string& id, const std::vector<FormatArgument>& values) {
  const std::string& text = RunState<CardTexts>().Text({id}, ShownLanguage());
  // Without values the formatter is skipped, so braces in the row stay as written.
  return values.empty() ? text : CompositeFormat(text, values);
}

}  // namespace lantern

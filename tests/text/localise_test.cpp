/*
 * Checks that a label's text follows the translation table, both when it is created and when it is
 * shown again after a language change.
 */
#include "text/localise.h"

#include <gtest/gtest.h>

#include "data/db.h"
#include "engine/text.h"
#include "progress/inventory.h"
#include "support/test_world.h"

namespace lantern {
namespace {

// The text is set before Localise is added, so a label that still reads "as built" shows that no
// row replaced it.
Text& LabelFor(std::string id) {
  Text& label = Object::Create("Label").Add<Text>("as built");
  label.object().Add<Localise>(std::move(id));
  return label;
}

TEST(Localise, ShowsItsRowOrItsAlternativeAndLeavesAnUnknownOneAlone) {
  TestWorld game;
  Text& label = LabelFor("home_start");
  EXPECT_EQ(label.text, "Start");
  Localise& localise = *label.object().Get<Localise>();
  localise.id2 = "options_title";
  // True selects id2 in place of the id given at creation.
  localise.SetText(true);
  EXPECT_EQ(label.text, "Options");
  EXPECT_EQ(LabelFor("no_such_row").text, "as built");
}

TEST(Localise, CatchesUpWithTheLanguageWhenShownAgain) {
  TestWorld game;
  Text& label = LabelFor("home_start");
  // A negative spacing to begin with gives the later check for 0 its meaning.
  EXPECT_LT(label.look.extra_character_spacing, 0);
  // The label is inactive while the language changes, so the new text, glyph forms and spacing
  // must come from showing it again.
  label.object().SetActive(false);
  Inventory::Language.Set(static_cast<int>(TableLanguage::ja));
  DTranslation::SetLanguage();
  label.object().SetActive(true);
  EXPECT_EQ(label.text, DB::COPY().home_start().Column(TableLanguage::ja));
  EXPECT_EQ(label.look.cjk_forms, CjkForms::kJapanese);
  EXPECT_EQ(label.look.extra_character_spacing, 0);
}

}  // namespace
}  // namespace lantern

// The language screen: every language under its own name, with the chosen one in gold.

#include "core/events.h"
#include "data/db.h"
#include "engine/scene.h"
#include "frontend/screen_fader.h"
#include "scenes/map/furniture.h"
#include "text/language_screen.h"
#include "text/localise.h"

namespace lantern {
namespace {

using enum TableLanguage;
using Style = DTranslation::TextStyle;

// One language button. The forms matter where languages share the same Han characters but draw
// them differently; entries in other scripts just keep the default.
struct Entry {
  TableLanguage language;
  const char* name_id;
  CjkForms forms = CjkForms::kSimplified;
};

// The order on screen, left to right and then down.
constexpr Entry kEntries[] = {
    {en, "options_button_english"},
    {es, "options_button_spanish"},
    {fr, "options_button_french"},
    {de, "options_button_german"},
    {it, "options_button_italian"},
    {pt_PT, "options_button_portuguese"},
    {ru, "options_button_russian"},
    {ja, "options_button_japanese", CjkForms::kJapanese},
    {zh_CN, "options_button_chinesesimplified"},
    {zh_TW, "options_button_chinesetraditional", CjkForms::kTraditional},
    {ko, "options_button_korean", CjkForms::kKorean},
};

void BuildEntry(Object& panel, WVKLanguageScreen& screen, const Entry& entry, const Place& place) {
  const std::string name = "Language_" + std::string(LanguageCode(entry.language));
  // Every column of the table gives a language its own name.
  Button& button = QuietButton(panel, name, DB::COPY()[entry.name_id]->Column(en), place);
  // The names are all on show together, so each label needs the forms of its own language and not
  // of the chosen one.
  LabelOf(button).look.cjk_forms = entry.forms;
  LabelOf(button).object().Add<LanguageButton>(entry.language, Style::TextWhiteOutline);
  auto& select = button.object().Add<WVKLanguageSelect>();
  OnTap(button, "GENERICSELECT", [&select] { select.OnPointerClick(); });

  Object& tick = Picture(FaceOf(button), "icons/check", TopRight(22, 16).Sized(72, 72)).object();
  // Compares this entry with the language in use and sets both the tick and the plate. It holds
  // references to the two, and a copy of the language because the entry need not outlive this
  // call.
  const auto show_choice = [&tick, &plate = *FaceOf(button).Get<Image>(),
                            language = entry.language] {
    const bool chosen = DTranslation::language() == language;
    tick.SetActive(chosen);
    plate.sprite = Sprite::Load(chosen ? "ui/button_gold" : "ui/button_copper");
  };
  show_choice();
  // Every entry listens, not just the tapped one, so that the entry chosen before loses its gold.
  screen.onLanguageUpdated.Add(&tick, show_choice);
}

// Each entry adds its own listener to the screen's onLanguageUpdated, so the screen component has
// to be there before the entries are built.
void BuildLanguageScene() {
  Object::Create("WVKEvents").Add<WVKEvents>();
  Object& canvas = NewCanvas("LanguageCanvas");
  auto& screen = canvas.Add<WVKLanguageScreen>();
  Backdrop(canvas, "Backdrops/loading");
  Fireflies(canvas);

  Object& panel = Parchment(canvas, {940, 1290});
  screen.title = TranslatedHeading(panel, "options_button_language", Top(0).Sized(700, 140));
  // Replaces the style that the heading was built with.
  screen.title->object().Get<Localise>()->style = Style::TextGoldHeader;

  const int count = std::size(kEntries);
  for (int i = 0; i < count; ++i) {
    // With an odd count the last entry has a row to itself and is centred. Of these 11 it is
    // number 10, in row 5, at a depth of 190 + 750 = 940.
    const bool alone = i == count - 1 && count % 2 == 1;
    const float x = alone ? 0 : (i % 2 == 0 ? -208 : 208);
    const int row = i / 2;
    // Buttons of 392 by 126, set 416 apart across and 150 down, have a gap of 24 both ways.
    BuildEntry(panel, screen, kEntries[i],
               Top(190 + 150 * static_cast<float>(row), x).Sized(392, 126));
  }

  Button& ok = TranslatedButton(MainButton, panel, "ContinueButton", "options_button_ok",
                                Bottom(160).Sized(460, 150));
  // This word is translated, unlike the names in the list, so it has to be looked up again while
  // the screen is open.
  screen.onLanguageUpdated.Add(LabelOf(ok).object().Get<Localise>(), &Localise::Refresh);
  OnTap(ok, "CONT", [&screen] { screen.ReturnToMainMenu(); });
  OnTap(CloseButton(panel), "GENERICBACK", [&screen] { screen.ReturnToMainMenu(); });
  // Added last, so that it covers everything, and while it shows no second tap reaches the
  // buttons.
  screen.fader = Curtain(canvas);
}

const SceneEntry kScene("_5_ChooseLanguage", BuildLanguageScene);

}  // namespace
}  // namespace lantern

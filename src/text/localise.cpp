/*
 * Dresses a label for the table language and writes its text. Awake sets the language if no
 * materials are loaded yet, then Refresh applies font and material and leaves spacing and words to
 * SetText. OnEnable repeats this only if the language has changed since the last Refresh.
 */
#include "text/localise.h"

#include "data/db.h"
#include "data/text_assets.h"
#include "engine/text.h"

namespace lantern {

void UseLanguageSpacing(Text& label) {
  // The table gives it in hundredths of the letters' size.
  label.look.extra_character_spacing = DTranslation::characterSpacing() / 100;
}

void Localise::Awake() {
  if (DTranslation::textMaterials().empty()) DTranslation::SetLanguage();
  Refresh();
}

void Localise::OnEnable() {
  if (shown_language_ != DTranslation::language()) Refresh();
}

void Localise::Refresh() {
  shown_language_ = DTranslation::language();
  Text* label = object().Get<Text>();
  if (!label) return;

  if (const FontAsset* font = DTranslation::normalFont(); font && !isNumeric) font->ApplyTo(*label);
  const auto& materials = DTranslation::textMaterials();
  if (const auto found = materials.find(style); found != materials.end() && found->second) {
    found->second->ApplyTo(*label);
  }
  // Passing the remembered choice keeps a label on its second text through a change of language.
  SetText(shows_alt_);
}

void Localise::SetText(bool alt_id) {
  shows_alt_ = alt_id;
  const std::string& text_id = alt_id ? id2 : id;
  Text* label = object().Get<Text>();
  if (text_id.empty() || !label) return;

  UseLanguageSpacing(*label);
  if (const auto* row = DB::COPY()[text_id]) label->text = row->copy();
}

}  // namespace lantern

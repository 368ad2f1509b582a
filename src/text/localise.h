// Fills the label on its object from the interface text table, in the font, style and spacing of
// the table language. A label that is shown again after the language has changed catches up.
#pragma once

#include <string>

#include "data/translation.h"
#include "engine/component.h"

namespace lantern {

class Text;

// Spaces a label's letters as the table language asks.
void UseLanguageSpacing(Text& label);

class Localise final : public Component {
 public:
  explicit Localise(std::string id = "",
                    DTranslation::TextStyle style = DTranslation::TextStyle::Default)
      : id(std::move(id)), style(style) {}

  // Shows the row `id2`, or else `id`. An id that the table lacks leaves the text as it is.
  void SetText(bool alt_id);
  // Takes on the present language.
  void Refresh();

  void Awake() override;
  void OnEnable() override;

  // Empty for a label whose text the screen writes itself.
  std::string id;
  std::string id2;
  // Default leaves the label's own colours.
  DTranslation::TextStyle style;
  // A number keeps its own font.
  bool isNumeric = false;
  bool ignoreSystemLanguage = false;
  DTranslation::eLanguage language = DTranslation::eLanguage::en;

 private:
  DTranslation::eLanguage shown_language_ = DTranslation::eLanguage::en;
  bool shows_alt_ = false;
};

}  // namespace lantern

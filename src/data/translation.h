// The base of every table row that carries text for the player. A row keeps one text per language
// and answers in the current table language, which follows the save document. The class also owns
// that language and what depends on it: the font, the text styles and the spacing.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/composite_format.h"
#include "core/system_language.h"
#include "data/language.h"
#include "data/text_table.h"

namespace lantern {

struct FontAsset;     // data/text_assets.h
struct TextMaterial;  // data/text_assets.h

// The side of the stage that a speech bubble belongs to.
enum class eCharacter { Hero, Enemy };

class DTranslation {
 public:
  using eLanguage = TableLanguage;

  enum class TextStyle {
    Default,
    TextWhiteGreenOutlineNormal,
    TextGoldHeader,
    TextMainHeader,
    TextRedOutline,
    TextBrownOutline,
    TextBrown,
    TextWhiteOutline,
    TextLoading,
    TextWhite,
    TextBrownLight,
    TextCurrency,
    TextCurrencyWhite,
    TextCurrencyWhiteGreen,
    TextNumberBrown,
    TextBrownOutlineUnselected,
    TextEquipStats,
    TextRedOutlineNumber,
    TextBlack,
    TextYellow,
    TextTavern,
  };

  enum class dialogType { hero, enemy, barkeep, shamus };

  DTranslation() = default;

  // A row whose texts stand in the code, in the order of eLanguage.
  explicit DTranslation(std::initializer_list<const char*> texts);

  // Takes the row's texts from the files of `table`. A table binds its rows in order.
  void BindTexts(std::shared_ptr<TextTable> table, std::string text_id);

  const std::string& Column(eLanguage column) const;

  // The text in the current language. An empty text is not replaced by the English one.
  const std::string& Text() const;
  const std::string& copy() const { return Text(); }
  const std::string& Name() const { return Text(); }
  void SetText(std::string text);

  // The text as a comma-separated list. A position past its end gives the whole text.
  std::string operator[](int idx) const;
  std::vector<std::string> ToArray() const;

  // The text with "{0}", "{1}" and so on filled in; untouched without arguments.
  std::string Vars(const std::vector<FormatArgument>& args) const;
  std::string ListVars(const std::vector<std::string>& args) const;

  // English until the first SetLanguage.
  static eLanguage& language();

  // Makes the save document's language current and loads its font and styles. The arguments have
  // no effect: to change the language, store it in the save document first.
  static void SetLanguage(bool overrideLanguage = false, eLanguage languageTo = eLanguage::en);

  static const FontAsset* normalFont();
  // Empty until the first SetLanguage. A style without a material maps to null.
  static const std::map<TextStyle, const TextMaterial*>& textMaterials();
  static const TextMaterial* getStyle(eLanguage a_language, TextStyle style);

  static float lineSpacing();
  static float characterSpacing();
  static int DefaultBubbleWidth(eCharacter who);

  static eLanguage FromSystemLanguage(SystemLanguage device_language);
  static SystemLanguage LanguageName(eLanguage table_language);

  int id = 0;       // A dialogue line's id.
  std::string did;  // An interface text's id.

 private:
  std::map<eLanguage, std::string> own_texts_;  // These stand before the table's files.
  std::shared_ptr<TextTable> table_;
  TextTable::Key key_;
};

}  // namespace lantern

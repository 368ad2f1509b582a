/*
 * Puts a translated text into the Text on its object. OnLocalize fetches it by category and key;
 * SetValue sends a text that was found through the change of case and turns an empty one into a
 * marker such as "#localize_play".
 */
#include "text/localize_helper.h"

#include <codecvt>
#include <locale>

#include "engine/text.h"
#include "text/localization.h"

namespace lantern::Veldrin::Localization {
namespace {

std::string ChangeCase(const std::string& text, TextCaseComponent change) {
  using enum TextCaseComponent;
  if (change == None) return text;

  // The classic locale knows the cases of ASCII letters only.
  static const std::locale kUnicode("C.UTF-8");
  std::wstring_convert<std::codecvt_utf8<wchar_t>> utf8;
  std::wstring letters = utf8.from_bytes(text);
  // CamelCase also lowers the letters inside a word: "PLAY now" becomes "Play Now".
  bool starts_word = true;
  for (wchar_t& letter : letters) {
    const bool capital = change == UpperCase || (change == CamelCase && starts_word);
    letter = capital ? std::toupper(letter, kUnicode) : std::tolower(letter, kUnicode);
    starts_word = std::isspace(letter, kUnicode);
  }
  return utf8.to_bytes(letters);
}

}  // namespace

void LocalizeHelper::Start() {
  _textComponent = object().Get<Text>();
  _mStarted = true;
  OnLocalize();
}

void LocalizeHelper::OnEnable() {
  // Before Start the Text has not been fetched, so an earlier enabling is left to Start.
  if (_mStarted) OnLocalize();
}

void LocalizeHelper::OnLocalize() {
  // Kept in Key because the label is about to be overwritten; a later call would otherwise take
  // the translation for the key.
  if (Key.empty() && _textComponent) Key = _textComponent->text;
  if (!Key.empty()) SetValue(Localization::Current().Get(Category, Key));
}

void LocalizeHelper::SetValue(const std::string& text) {
  if (!text.empty()) return FinalizeText(text);
  if (_textComponent) _textComponent->text = "#" + Category + "_" + Key;
}

void LocalizeHelper::FinalizeText(const std::string& text) {
  if (_textComponent) _textComponent->text = ChangeCase(text, caseSelect);
}

}  // namespace lantern::Veldrin::Localization

/*
 * Finds a row's text and cuts or formats it. Text picks the column, Column looks in the row's own
 * texts and then in the bound table, and the list and format functions work on the result.
 */
#include "data/translation.h"

#include <utility>

#include "core/strings.h"

namespace lantern {

DTranslation::DTranslation(std::initializer_list<const char*> texts) {
  int column = 0;
  for (const char* text : texts) own_texts_.emplace(static_cast<eLanguage>(column++), text);
}

void DTranslation::BindTexts(std::shared_ptr<TextTable> table, std::string text_id) {
  table_ = std::move(table);
  // Each call takes the next occurrence of the id, so a row bound twice would move on to another
  // line.
  key_ = table_->AddRow(std::move(text_id));
}

const std::string& DTranslation::Column(eLanguage column) const {
  static const std::string kEmpty;
  if (const auto own = own_texts_.find(column); own != own_texts_.end()) return own->second;
  return table_ && HasTexts(column) ? table_->Text(key_, column) : kEmpty;
}

const std::string& DTranslation::Text() const {
  return Column(HasTexts(language()) ? language() : eLanguage::en);
}

void DTranslation::SetText(std::string text) {
  // The new text goes into the row's own texts, where it hides the table's line for this language
  // only.
  if (HasTexts(language())) own_texts_[language()] = std::move(text);
}

std::string DTranslation::operator[](int idx) const {
  const std::vector<std::string> pieces = ToArray();
  // With "a, b", index 1 gives "b" and index 2 gives "a, b".
  return idx >= 0 && idx < std::ssize(pieces) ? pieces[idx] : Text();
}

std::vector<std::string> DTranslation::ToArray() const {
  std::vector<std::string> pieces;
  for (const std::string& piece : Split(Text(), ',')) pieces.emplace_back(Trim(piece));
  return pieces;
}

std::string DTranslation::Vars(const std::vector<FormatArgument>& args) const {
  return args.empty() ? Text() : CompositeFormat(Text(), args);
}

std::string DTranslation::ListVars(const std::vector<std::string>& args) const {
  return Vars(std::vector<FormatArgument>(args.begin(), args.end()));
}

}  // namespace lantern

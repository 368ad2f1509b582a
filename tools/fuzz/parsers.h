// Everything in the game that reads text which it did not write itself. Each function takes any
// bytes at all, lets through only the refusals that its parser promises, and checks what a caller
// relies on in the rest.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lantern::fuzz {

void MarkupDocument(std::string_view text);
void PlayerRecord(std::string_view text);
void SettingsFile(std::string_view text);

void LevelRecord(std::string_view text);
void TileSet(std::string_view text);
void DialogueClause(std::string_view text);
void RichTextLayout(std::string_view text);

void CsvRecords(std::string_view text);
void PlainCsv(std::string_view text);
void FeedReply(std::string_view text);

// From now on the game reads this text as the resource at `path`.
void ReplaceResource(const std::string& path, std::string_view text);

inline void Expect(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("broken promise: ") + promise);
}

template <typename Refusal>
void Allowing(auto read) {
  try {
    read();
  } catch (const Refusal&) {
    // A refusal is a sound answer to bad input.
  }
}

}  // namespace lantern::fuzz

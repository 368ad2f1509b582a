/*
 * Turns the script's text into lookups and changes of keys. Both kinds of clause pass through
 * Entries, which fills in placeholders first and then splits at commas. FailedRequirement only
 * reads the keys, while ApplyKeyClause changes them and hands whatever is no key change to its
 * sink as words. CommandArguments can then turn those words into data for the receiver.
 */
#include "level/dialogue_clauses.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/strings.h"
#include "progress/game_keys.h"

namespace lantern {
namespace {

constexpr std::string_view kOpening = "{:";
constexpr std::string_view kValue = "value";
// How many placeholders may come out of the values that are put into one text.
constexpr int kMostNested = 32;

bool NamesAField(std::string_view word) {
  const std::size_t colon = word.find(':');
  return colon != std::string_view::npos && colon > 0;
}

std::string Quote(std::string name, const CMLGameKeys& keys) {
  std::string field(kValue);
  if (NamesAField(name)) {
    // "FREEZE:Duration" reads the field Duration of the key FREEZE, while a plain "T100006" reads
    // its "value".
    const std::vector<std::string> parts = Split(name, ':');
    name = parts[0];
    field = parts[1];
  }
  return keys.DoesHave(name, 0, field) ? keys.Value(name, field) : "[" + name + "]";
}

std::vector<std::string> Entries(std::string_view clause, const CMLGameKeys& keys) {
  if (Trim(clause).empty()) return {};
  // The whole clause is filled in before any entry is carried out, so a placeholder shows its key
  // as it was before a GET earlier in the same clause.
  return Split(FillPlaceholders(clause, keys), ',');
}

std::string Culprit(int line_id, const std::string& entry) {
  return std::to_string(line_id) + ":" + entry;
}

// Keys are kept in single precision.
bool FitsAKey(double amount) { return std::abs(amount) <= std::numeric_limits<float>::max(); }

}  // namespace

std::string FillPlaceholders(std::string_view text, const CMLGameKeys& keys) {
  std::string filled(text);
  // The search restarts at the front, so placeholders inside a value are filled in too. The count
  // ends a value that quotes itself: a text with 2 braces gets at most 34 replacements.
  for (auto left = std::ranges::count(text, '{') + kMostNested; left > 0; --left) {
    const std::size_t start = filled.find(kOpening);
    if (start == std::string::npos) break;
    const std::size_t name = start + kOpening.size();
    // Without a closing brace, the rest of the text is taken as the name.
    const std::size_t end = std::min(filled.find('}', name), filled.size());
    filled.replace(start, end + 1 - start, Quote(filled.substr(name, end - name), keys));
  }
  return filled;
}

std::optional<int> FailedRequirement(int line_id, std::string_view clause,
                                     const CMLGameKeys& keys) {
  for (const std::string& requirement : Entries(clause, keys)) {
    const auto number = [&](const std::string& word) {
      if (const auto parsed = ParseInt(word)) return *parsed;
      throw InvalidReqDefinitionException(Culprit(line_id, requirement));
    };
    const std::vector<std::string> words = Split(Trim(requirement), ' ');
    if (words.size() != 4) throw InvalidReqDefinitionException(Culprit(line_id, requirement));

    const std::string verb = ToLowerAscii(words[0]);
    const std::string& key = words[1];
    // HAVE leads away while the key falls short of the number, SHORT once it reaches it, EXACTLY
    // when it differs. The fourth word is read only on such a failure.
    if ((verb == "have" && keys.DoesNotHave(key, number(words[2]), kValue)) ||
        (verb == "short" && keys.DoesHave(key, number(words[2]), kValue)) ||
        (verb == "exactly" && !keys.HasExactly(key, number(words[2]), kValue))) {
      return number(words[3]);
    }
  }
  return std::nullopt;
}

void ApplyKeyClause(int line_id, std::string_view clause, CMLGameKeys& keys,
                    const CommandSink& send) {
  for (const std::string& entry : Entries(clause, keys)) {
    const std::vector<std::string> words = Split(Trim(entry), ' ');
    const std::string verb = ToLowerAscii(words[0]);
    // The word count alone cannot tell the two apart, as "Award reward:hp qty:2" also has three
    // words.
    if (words.size() != 3 || (verb != "get" && verb != "loose" && verb != "set")) {
      send(words);
      continue;
    }

    const std::optional<double> amount = ParseDouble(words[2]);
    // Checked before the cast below, because converting a double beyond the range of float, such
    // as 1e39, is undefined. Entries before this one have already taken effect.
    if (!amount || !FitsAKey(*amount)) throw InvalidKeyDefinitionException(Culprit(line_id, entry));
    if (verb == "get") keys.Add(words[1], *amount, kValue);
    if (verb == "loose") keys.Subtract(words[1], *amount, kValue);
    if (verb == "set") keys.Setf(words[1], static_cast<float>(*amount), kValue);
  }
}

QZT::cmlData CommandArguments(const std::vector<std::string>& words) {
  QZT::cmlData arguments(0);
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (NamesAField(word)) {
      // The first colon divides the word, so "a:b:c" sets the field a to "b:c".
      const std::size_t colon = word.find(':');
      arguments.Set(word.substr(0, colon), word.substr(colon + 1));
    } else if (!Trim(word).empty()) {
      arguments.AddToData(word);
    }
  }
  return arguments;
}

}  // namespace lantern

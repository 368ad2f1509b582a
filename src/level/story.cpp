/*
 * Finds conversations in the dialogue table by the number ranges of their line ids, and turns a
 * line's next ids into labelled answers. An opening id leads through Line to a row, and AnswersTo
 * labels each way on with the start of the line it leads to. The only state kept is the last
 * visit, by which quick replays are recognised.
 */
#include "level/story.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/strings.h"
#include "data/db.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "text/dialogue_lines.h"

namespace lantern::Story {
namespace {

// Level 0 owns the ids 100 to 199, level 4 those from 500 to 599.
constexpr int kLinesPerLevel = 100;
// The way out of every tavern, and the line before it. Their ids would pass for level 99's.
constexpr int kFarewell = 9999;
constexpr int kClosingTime = 9998;
// Indexed by tavern. The first entry also bounds the level lines: LevelOpening ignores ids from
// there on.
constexpr std::array kTavernOpenings{100000, 100100, 200000, 200100, 200200, 200300,
                                     200400, 200500, 200600, 200701, 200800};

// In the widths of a Latin letter.
constexpr int kComfortableLabel = 32;
constexpr int kLongestLabel = 52;

struct LastVisit {
  int level = -1;
  std::int64_t at = 0;
};

// A whole UTF-8 character, or a whole tag.
std::string_view FirstSymbol(std::string_view text) {
  // The text must not be empty. A '<' that is never closed counts as an ordinary character.
  if (text[0] == '<' && text.find('>') != text.npos) return text.substr(0, text.find('>') + 1);
  std::size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

bool EndsASentence(std::string_view symbol, std::string_view rest) {
  if (symbol == "。" || symbol == "！" || symbol == "？") return true;
  // The space is required so that the point in "3.5" does not end a sentence.
  return (symbol == "." || symbol == "!" || symbol == "?") && rest.starts_with(' ');
}

}  // namespace

const DBTypes::DIALOGUE* Line(int id) {
  const auto found = std::ranges::find(DB::DIALOGUE(), id, &DBTypes::DIALOGUE::id);
  return found == DB::DIALOGUE().end() ? nullptr : &*found;
}

std::optional<int> LevelOpening(int level) {
  for (const auto& line : DB::DIALOGUE()) {
    if (line.id == kFarewell || line.id == kClosingTime) continue;
    // The first match in table order wins, not the lowest id.
    if (line.id < kTavernOpenings[0] && line.id / kLinesPerLevel == level + 1) return line.id;
  }
  return std::nullopt;
}

int TavernOpening(int tavern) { return kTavernOpenings.at(tavern); }

bool NoteVisitIsReplay(int level) {
  const LastVisit last = std::exchange(RunState<LastVisit>(), {level, Time::UnixSeconds()});
  const std::int64_t since = Time::UnixSeconds() - last.at;
  // The initial level of -1 matches no real level, and a clock that was set back gives a negative
  // time, which is not taken for a replay.
  return last.level == level && since >= 0 && since < DB::GAMEDATA()[0].ReplayDialogueTimeout;
}

std::vector<Answer> AnswersTo(const DBTypes::DIALOGUE& line) {
  std::vector<Answer> answers;
  for (int option = 0; option < std::ssize(line.Next); ++option) {
    const int id = line.Next[option];
    // Ids that repeat are offered once, yet option keeps the place in Next: 500, 500, 510 gives
    // options 0 and 2.
    if (std::ranges::count(answers, id, &Answer::leads_to) > 0) continue;
    const DBTypes::DIALOGUE* next = Line(id);
    // An id without a row is labelled as the way out, like the farewell.
    const bool leaves = id == kFarewell || !next;
    answers.push_back(
        {option, id, leaves ? DB::COPY()["game_paused_exit"]->copy() : StartOfLine(next->Text())});
  }
  if (answers.size() == 1) answers.clear();
  return answers;
}

// Here sentences is the end of the last full sentence and words the last space, both as byte
// offsets. A 12-letter sentence followed by 30 more letters returns just the first; a first
// sentence of 40 is still kept whole, being under the longest label.
std::string StartOfLine(std::string_view text) {
  std::size_t sentences = 0;
  std::size_t words = 0;
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view symbol = FirstSymbol(text.substr(at));
    // Pictures, and the scripts of three bytes a character, are twice as wide.
    width += symbol.size() > 2 ? 2 : 1;
    if (sentences > 0 && width > kComfortableLabel) return std::string(text.substr(0, sentences));
    if (width > kLongestLabel) {
      // No sentence ended in time, so the cut falls at the last space, or before the current
      // symbol if there was none.
      return std::string(Trim(text.substr(0, words > 0 ? words : at), " ,:;")) + "…";
    }
    if (symbol == " ") words = at;
    at += symbol.size();
    if (EndsASentence(symbol, text.substr(at))) sentences = at;
  }
  return std::string(text);
}

}  // namespace lantern::Story

// What the game needs to know about the script: where conversations begin, and what the player may
// answer. assets/Text/README.md describes the script itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {
namespace DBTypes {
struct DIALOGUE;
}

namespace Story {

// From here on the lines are the guide's own remarks, which belong to no level or tavern.
inline constexpr int kFirstRemark = 1000000;

// Null when no row has the id.
const DBTypes::DIALOGUE* Line(int id);

// Levels and taverns count from 0. Some levels have no conversation.
std::optional<int> LevelOpening(int level);
int TavernOpening(int tavern);

// Notes that the level is being played now, and tells whether that is a replay so soon that the
// player would not want to hear its conversation again.
bool NoteVisitIsReplay(int level);

struct Answer {
  // Its place among the line's next ids.
  int option;
  int leads_to;
  std::string label;
};

// Empty for a line with only one way on.
std::vector<Answer> AnswersTo(const DBTypes::DIALOGUE& line);

// As many of a line's first sentences as sit well on a button.
std::string StartOfLine(std::string_view text);

}  // namespace Story
}  // namespace lantern

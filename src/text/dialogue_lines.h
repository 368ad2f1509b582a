// Every line of the scripted conversations: who speaks it, where it leads and what it sets off.
// The script and its words are in assets/Text/Dialogue; assets/Text/README.md explains both.
//
// The dialogue engine walks the rows in order and writes into them, so the table has no lookup of
// its own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet.h"
#include "data/translation.h"

namespace lantern::DBTypes {

struct DIALOGUE : DTranslation {
  enum class eArrowAnchor { right, right_bottom, bottom_left, bottom_right, NONE, left };

  std::string Who;        // An actor id. Empty means the speaker of the row before.
  std::vector<int> Next;  // Line ids; -1 ends the conversation. Empty means the row after.
  std::string Require;
  std::string Keys;
  std::array<float, 2> BubbleSize{};
  std::array<float, 2> BubblePosition{};
  eArrowAnchor ArrowAnchor = eArrowAnchor::right;
  float ArrowOffset = 0;
};

// The rows of a script, still without their words. Throws a FatalError, naming the line, for
// a row that cannot be read.
std::vector<DIALOGUE> ParseDialogueScript(std::string_view script);

class SheetDIALOGUE : public Sheet<DIALOGUE> {
 public:
  SheetDIALOGUE();
};

}  // namespace lantern::DBTypes

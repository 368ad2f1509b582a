// The odds of the mystery chest's gifts, by the number of gifts already opened.
#pragma once

#include <vector>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct GIFTAWARDS {
  int GiftCount = 0;               // The row serves up to and including this many opened gifts.
  std::vector<int> Probabilities;  // In percent, one per kind of gift.
};

class SheetGIFTAWARDS : public Sheet<GIFTAWARDS> {
 public:
  SheetGIFTAWARDS();
};

}  // namespace lantern::DBTypes

// The words on the stand-ins' cards: the advertisements, the banner, the store's sheet and the
// message boxes, from assets/Text/Cards. They are shown in the same language as a fight's captions.
//
//   CardText("store_coins", {10000})   // "10000 coins"
#pragma once

#include <string>
#include <vector>

#include "core/composite_format.h"

namespace lantern {

// With its placeholders filled in; untouched without values.
std::string CardText(const std::string& id, const std::vector<FormatArgument>& values = {});

}  // namespace lantern

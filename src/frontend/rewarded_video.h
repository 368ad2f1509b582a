// What every video button of the menus does.
#pragma once

#include <string>

#include "engine/event.h"

namespace lantern {

// Shows a rewarded video when one is ready. `grant` runs only when it was watched to its end and
// `owner` is still there.
void OfferVideo(const Living& owner, const std::string& placement, const std::string& button_name,
                Callback grant);

}  // namespace lantern

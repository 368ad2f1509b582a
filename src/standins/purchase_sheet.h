// The question that both stand-in stores ask before a sale.
#pragma once

#include <functional>

#include "standins/cards.h"

namespace lantern::standins {

// Shows the offer until the player or the store mode has decided. Whatever `answer` saves is stored
// in one commit, so a payment and its goods cannot be parted by a kill.
void AskToPurchase(const Offer& offer, std::function<void(bool confirmed)> answer);

}  // namespace lantern::standins

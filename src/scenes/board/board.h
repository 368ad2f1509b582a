// The board as it stands in the game scene: frame, cells, tiles and their effects.
#pragma once

namespace lantern {

class Object;

// Adds the board to the canvas "Interface", or to a child that fills it, and answers a group that
// fills the canvas too. The
// panel of 960 by 960 units reaches from y = 250 down to y = -710.
Object& BuildBoard(Object& parent);

}  // namespace lantern

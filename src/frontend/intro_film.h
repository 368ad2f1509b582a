// The film that tells how the Copper Lantern was stolen.
#pragma once

#include "engine/film.h"
#include "engine/routine.h"

namespace lantern {

// Ends when the film has. Meanwhile the film's own music takes the place of the game's, as loud as
// the louder of the player's two volumes.
Routine PlayIntroFilm(FilmSkip skip);

}  // namespace lantern

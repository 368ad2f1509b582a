// The language in which both front ends show the words that they share: the fight's captions and
// the stand-ins' cards. The world map speaks the player's language; the single-scene game, whose
// menus are not translated, keeps to English so that it never mixes the two.
#pragma once

#include "data/language.h"

namespace lantern {

TableLanguage ShownLanguage();

}  // namespace lantern

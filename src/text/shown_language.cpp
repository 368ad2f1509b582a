/*
 * Picks the player's table language on the map and English elsewhere, afresh at each call.
 */
#include "text/shown_language.h"

#include "core/front_end.h"
#include "data/translation.h"

namespace lantern {

TableLanguage ShownLanguage() { return OnTheMap() ? DTranslation::language() : TableLanguage::en; }

}  // namespace lantern

#include "text/shown_language.h"

#include "data/translation.h"
#include "engine/launch.h"

namespace lantern {

TableLanguage ShownLanguage() {
  return Launch().start == "map" ? DTranslation::language() : TableLanguage::en;
}

}  // namespace lantern

/*
 * Carries out the one-shot component by destroying its owner on Start.
 */
#include "data/upkeep.h"

#include "engine/object.h"

namespace lantern {

void CleanDBRunOnce::Start() { object().Destroy(); }

}  // namespace lantern

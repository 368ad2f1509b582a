// What the contact sheets show. Each function saves one sheet or several.
#pragma once

namespace lantern {

class Studio;

void ShootTiles(Studio& studio);
void ShootFighters(Studio& studio);
void ShootClips(Studio& studio);
void ShootEffects(Studio& studio);

}  // namespace lantern

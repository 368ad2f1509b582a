// The spells that the hero can equip. A row's translated text is its display name.
#pragma once

#include <string>
#include <vector>

#include "data/sheet.h"
#include "data/translation.h"

namespace lantern::DBTypes {

struct POWERUPS : DTranslation {
  enum class eElement { CANDY, POTATOFIRING, COCA, CHEESE };

  std::string ID;
  std::string Description;
  int cost = 0;  // Before it grows with the player's level.
  int DialogueText = 0;
  int TutorialText = 0;
  eElement Element = eElement::CANDY;
  int LevelRequired = 0;
  // One entry per powerup level; the last one serves all higher levels.
  std::vector<float> AttackDamage;
  std::vector<int> Duration;  // In turns.
  std::vector<std::string> EffectName;
  std::vector<std::string> EffectSound;
  int LoopBeforeDestroy = 0;
  bool AttackAll = false;
  bool BecomeChild = false;
  std::string AttackFrames;  // The frames at which hits land, a group per level: "10,14|10,14,17".
  std::vector<float> TintColor;  // Red, green, blue, alpha; all zero for no tint.
  int TintFrame = 0;
  bool PauseIdle = false;  // Whoever is under the effect counts as frozen.
};

class SheetPOWERUPS : public KeyedSheet<POWERUPS, &POWERUPS::ID> {
 public:
  SheetPOWERUPS();

  POWERUPS& FIREBALLSTORM() { return _rows[0]; }
  POWERUPS& LIGHTSHIELD() { return _rows[1]; }
  POWERUPS& ICEDAMMULTIPLY() { return _rows[2]; }
  POWERUPS& POISONMULTIPLY() { return _rows[3]; }
  POWERUPS& BLIZZARD() { return _rows[4]; }
  POWERUPS& LIGHTDAMMULTIPLY() { return _rows[5]; }
  POWERUPS& FREEZE() { return _rows[6]; }
  POWERUPS& FIREDAMMULTIPLY() { return _rows[7]; }
  POWERUPS& LIGHTSTORM() { return _rows[8]; }
  POWERUPS& ACIDRAIN() { return _rows[9]; }
  POWERUPS& BERSERKER() { return _rows[10]; }
};

}  // namespace lantern::DBTypes

// The icons of the powerups at work on a character, each with the turns that it has left.
#pragma once

#include <map>
#include <string>

#include "engine/object.h"
#include "engine/scene.h"

namespace lantern {

class Image;
class Text;
class WVKCharacterBase;
class WVKSpecialEffects;
struct Sprite;

class WVKPowerupView final : public Component {
 public:
  void Awake() override;

  void SetCounterText(int value);
  // A powerup that has no sprite here keeps the template's icon.
  void ShowIcon(WVKSpecialEffects& shown);

  // By powerup id.
  std::map<std::string, const Sprite*> sprites;
  Handle<Text> counter_text;
  Handle<Text> counter_text_alt;
  Handle<Image> icon;
  Handle<WVKSpecialEffects> effect;
};

// Holds one character's icons: the hero's at the left of the screen, an enemy's beside it.
class WVKActivePowerups final : public Component {
 public:
  void Start() override;

  void SetOffset(WVKCharacterBase& parent, bool hero, float sideways);
  void SpawnPowerupView(WVKSpecialEffects& effect);

  Handle<WVKCharacterBase> parent_object;
  Vec3 offset{0};
  Template powerup_prefab;
  bool screen_locked = false;
};

}  // namespace lantern

// Flames that sit on a tile and grow as their level falls. At level 0 they explode and hurt the
// hero.
#pragma once

#include "engine/component.h"

namespace lantern {

class Animator;
class WVKTile;

class UIFireTile final : public Component {
 public:
  void Start() override;

  // From 3, the smallest flame, down to 0.
  void SetFlameLevel(int level);
  void ActivateTile(bool shown);
  void ExplodeTile();
  void DestroyTile();
  void DealFireTileDamage();
  Routine Explode();

  Handle<Animator> burst;
  Handle<Animator> flames;
  // Inactive until the explosion.
  Handle<Object> explosion;
  Handle<Object> explosionSecondBurst;
  Handle<WVKTile> parent_tile;
  // Seconds from the explosion to the removal.
  float time_to_live = 1;
  // The level's remaining moves when the flame was last set.
  int last_updated = 0;
  // Follows its tile.
  bool update = true;

 private:
  void Update() override;
};

}  // namespace lantern

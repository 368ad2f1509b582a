// An enemy's missile: it flies in an arc onto an ordinary tile and infects it. The board takes no
// input while one is in the air.
#pragma once

#include "engine/object.h"

namespace lantern {

class Animator;
class WVKTile;

class WVKEnemyProjectile final : public Component {
 public:
  static WVKEnemyProjectile& SpawnInstance();
  static bool NoProjectilesFlying();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LaunchProjectile() { x_movement_velocity = 0; }

  Handle<Animator> animator;
  Handle<Object> graphic;
  int allowable_distance_to_target = 70;
  float max_height = 250;
  float travel_time = 0.5f;
  // Upwards, in canvas units a frame.
  float velocity = 5;
  Vec2 target_position{0};
  Handle<WVKTile> target_tile;
  Vec2 start_offset{0};

 private:
  void Update() override;

  float oldx = 0;
  float x_movement_velocity = 0;
};

}  // namespace lantern

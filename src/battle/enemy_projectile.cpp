/*
 * Throws a projectile at a random ordinary tile and raises a new infection when it lands. Start
 * moves it onto the overlay canvas and turns the tile's place into that canvas's units; Update
 * then eases it sideways while gravity pulls it down. Awake and OnDestroy keep a count for the
 * run, so that others can tell when nothing is in the air.
 */
#include "battle/enemy_projectile.h"

#include <cmath>

#include "board/tile.h"
#include "board/tile_groups.h"
#include "core/events.h"
#include "engine/canvas.h"
#include "engine/graphic.h"
#include "engine/random.h"
#include "engine/run_state.h"
#include "engine/time.h"

namespace lantern {
namespace {

constexpr float kGravity = 15;

struct Flying {
  int projectile_count = 0;
};

}  // namespace

WVKEnemyProjectile& WVKEnemyProjectile::SpawnInstance() {
  return *Instantiate("EnemyProjectile").Get<WVKEnemyProjectile>();
}

bool WVKEnemyProjectile::NoProjectilesFlying() { return RunState<Flying>().projectile_count == 0; }

void WVKEnemyProjectile::Awake() {
  for (Graphic* part : object().GetAllInChildren<Graphic>(true)) part->sorting_layer = "Board";
  ++RunState<Flying>().projectile_count;
}

// Pairs with Awake, so a projectile that finds no target is also taken off the count.
void WVKEnemyProjectile::OnDestroy() { --RunState<Flying>().projectile_count; }

void WVKEnemyProjectile::Start() {
  Object& overlay = *FindObject("OverlayCanvas");
  object().SetParent(&overlay);
  object().anchored_position += start_offset;

  const std::vector<MPosition> cells = OrdinaryPositions();
  if (cells.empty()) {
    // There is no target to fly to, so updates are switched off as well as the object being
    // destroyed.
    SetEnabled(false);
    object().Destroy();
    return;
  }
  const MPosition cell = Random::Pick(cells);
  target_tile = WVKJewelsPanel::GetTileAt(cell.col, cell.row);
  // The board's canvas has other units than the overlay.
  target_position = LocalPoint(overlay, WindowRect(target_tile->object()).centre());
  oldx = (object().anchored_position.x - target_position.x) / 100;
  graphic->pivot = {0.5f, 0.2f};
  LaunchProjectile();
}

void WVKEnemyProjectile::Update() {
  Vec2& position = object().anchored_position;
  position.x = SmoothDamp(position.x, target_position.x, x_movement_velocity, 1, kUnlimitedSpeed,
                          Time::Delta());
  velocity -= kGravity * Time::Delta();
  position.y += velocity;
  graphic->rotation.z = Degrees(std::atan2(velocity, -oldx)) + 90;

  // The second test catches a fast fall that passes the target's height between two frames without
  // coming near enough.
  if (glm::distance(position, target_position) < static_cast<float>(allowable_distance_to_target) ||
      position.y < target_position.y) {
    WVKEvents::OnNewInfection();
    object().Destroy();
  }
}

}  // namespace lantern

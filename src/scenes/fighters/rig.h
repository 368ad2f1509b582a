// Puts a fighter together from its cut-outs.
//
// The root gets the Animator, so the components that answer the clips' events belong on the root
// too. On the stage it is turned so that its forward axis points at the opponent, and the body
// stands a little behind it to leave room for the weapons. Under a Canvas the same fighter is flat,
// about 400 units tall, with its feet on the root: a hero faces right and an enemy left.
#pragma once

#include <string_view>
#include <vector>

#include "engine/object.h"
#include "scenes/fighters/looks.h"

namespace lantern {

class Animator;
class SpriteRenderer;
struct Sprite;

// Where the fighters and their effects sort on the stage. An attacker rises by one.
inline constexpr int kFighterOrder = 10;
inline constexpr int kBattleEffectOrder = 20;

// For binding components while the template is being built; not to be kept.
struct FighterParts {
  Animator* animator = nullptr;
  // The child "Body", which holds everything that is seen of the fighter.
  Object* body = nullptr;
  // What flashes, tints and soot should colour. The face is left out so that it stays readable.
  std::vector<SpriteRenderer*> renderers;

  // Heroes only: the child "Power", whose own Animator has the state "PowerAnim".
  Object* power = nullptr;

  // Enemies only: the child "UI_Skeleton", its renderer (disabled) and the two pictures.
  Object* skeleton = nullptr;
  SpriteRenderer* skeleton_renderer = nullptr;
  const Sprite* black_skeleton = nullptr;
  const Sprite* white_skeleton = nullptr;
};

// The colour of a body that the finishing move has scorched.
inline constexpr Color kSoot = Color::Hex(0x3a3048);

FighterParts BuildFighter(Object& root, const FighterLook& look);

// A fighter for a card or a popup: a new child "Fighter" of `parent` with its feet at `feet`,
// playing `state` ("Idle", "Run", "Win_0" to "Win_2", "Entrance", "Death_0"...) whatever the time
// scale. Set the animator's speed to 0 for a still.
FighterParts ShowFighter(Object& parent, const FighterLook& look, Vec2 feet, float scale = 1,
                         std::string_view state = "Idle");

}  // namespace lantern

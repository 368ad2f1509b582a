/*
 * Completes a fighter's pose each frame from the parts its Animator has moved. It first settles
 * how the fighter stands, flat on a canvas or turned and set back on the stage, then casts the
 * shadow, bends each limb from its socket to its end, and lets the loose parts swing. Limbs and
 * carried parts are worked out in the space of the shared frame object, whatever their own parents
 * are. Showing the fighter runs the same steps once without any time passing, so that its first
 * picture is already complete.
 */
#include "scenes/fighters/puppet.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/animator.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "engine/time.h"
#include "scenes/fighters/rig.h"

namespace lantern {
namespace {

// The roots of two opponents are only 0.9 apart; the clips are made for bodies twice as far.
constexpr float kSetback = 0.46f;
// A fighter of size 1.3 stands 0.46 + 0.3 * 0.7 = 0.67 back.
constexpr float kSetbackPerSize = 0.7f;
constexpr float kSetbackSpeed = 0.6f;

constexpr float kStiffness = 170;
// Well below the 26 or so that would stop this spring from overshooting, so parts swing past their
// rest and back.
constexpr float kDamping = 11;
constexpr float kWidestTrail = 32;

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

void LayBone(Object& bone, Vec2 from, Vec2 to, float length) {
  bone.anchored_position = from;
  // Bones are drawn hanging down, so a direction straight down, at -90 degrees, has to give a
  // rotation of 0.
  bone.rotation.z = AngleOf(to - from) + 90;
  bone.scale.y = glm::distance(from, to) / length;
}

}  // namespace

Puppet::Puppet(const FighterLook& look) : look_(look) {
  if (look.side == FighterSide::kEnemy) MakeRoom();
}

float Puppet::FullSetback() const { return kSetback + (look_.size - 1) * kSetbackPerSize; }

void Puppet::MakeRoom() {
  setback_ = FullSetback();
  if (running()) Stand();
}

void Puppet::OpenWith(std::string_view state) {
  opening_state_ = state;
  if (running()) OnEnable();
}

void Puppet::OnEnable() {
  if (!opening_state_.empty()) {
    Animator& animator = *object().Get<Animator>();
    animator.SetBool("Running", opening_state_ == "Run");
    animator.Play(opening_state_);
  }
  Stand();
  for (const Limb& limb : limbs) Bend(limb);
  for (Trailer& trailer : trailers) {
    // Whatever distance the fighter was moved while hidden must not count as speed.
    trailer.last_position.reset();
    Trail(trailer, 0);
  }
}

void Puppet::OnMessage(const Message& message) {
  const auto puff = [this](ParticleSystem& particles) {
    particles.object().anchored_position.x = figure->anchored_position.x;
    particles.Play();
  };
  if (message.name == "Thud" || message.name == "FootStep") puff(*dust);
  if (message.name == "Smoulder") puff(*smoke);
  if (message.name == "Vanish") {
    // Follows a fighter in mid-air, but never goes below the ground.
    poof->object().anchored_position.y = std::max(0.f, figure->anchored_position.y);
    puff(*poof);
  }
}

void Puppet::Animate() {
  const Animator& animator = *object().Get<Animator>();
  // Keeps the swinging parts on the same clock as the animator that moves the body.
  const float dt = animator.real_time ? Time::kRealDelta : Time::Delta();
  if (animator.state() == "Run")
    setback_ = MoveTowards(setback_, FullSetback(), kSetbackSpeed * dt);

  Stand();
  // Big fighters have long arms, so they step in less far.
  const float travel = figure->anchored_position.x;
  // At size 1.3 a step of 100 is countered by -90, while a fighter smaller than 1 is moved a
  // little further in.
  stance->anchored_position.x = travel > 0 ? travel * (1 - look_.size) * 3 : 0;
  // A canvas sorts by the order of its tree, which a panel laid over the fighter relies on.
  body->Get<SortingGroup>()->order = *on_canvas_ ? 0 : kFighterOrder + (travel > 0);

  CastShadow();
  for (const Limb& limb : limbs) Bend(limb);
  for (Trailer& trailer : trailers) Trail(trailer, dt);
}

// Asked every frame, because popups borrow fighters that were made for the stage.
void Puppet::Stand() {
  const bool hero = look_.side == FighterSide::kHero;
  const bool on_canvas = object().GetInParents<Canvas>() != nullptr;
  // Only a change of surroundings, or the first call, sets the rotation, so a turn given to the
  // fighter in between is kept.
  if (on_canvas_ != on_canvas) object().rotation = {0, on_canvas ? 0 : (hero ? -90 : 90), 0};
  on_canvas_ = on_canvas;

  for (Object* flat : {body.get(), skeleton.get()}) {
    if (!flat) continue;
    flat->rotation.y = on_canvas ? 0 : -90;
    flat->local_z = on_canvas ? 0 : -setback_;
    flat->scale = Vec3(on_canvas ? look_.size : look_.size / SpriteRenderer::kStageUnit);
    // On the stage an enemy is turned round by its root; on a canvas the root stays straight, so
    // the drawing is mirrored instead.
    if (on_canvas && !hero) flat->scale.x *= -1;
  }
}

void Puppet::CastShadow() {
  const float height = std::max(0.f, figure->anchored_position.y);
  shadow->anchored_position.x = figure->anchored_position.x;
  // At a height of 300 the shadow is half as large. It also shrinks once the figure is squashed
  // below half its height.
  shadow->scale = Vec3(Clamp01(figure->scale.y * 2) / (1 + height / 300));
}

// Climbs from the part to the frame, applying each local transform on the way. The part has to be
// somewhere below the frame, or the climb never meets it.
Vec2 Puppet::InFrame(const Object& part, Vec2 point) const {
  Vec4 place(point, 0, 1);
  for (const Object* step = &part; step != frame.get(); step = step->parent()) {
    place = step->LocalToParent({}) * place;
  }
  return place;
}

void Puppet::Bend(const Limb& limb) {
  const Vec2 socket = InFrame(*torso, limb.socket_on_torso);
  // Has to come before the end is measured, because an arm's hand hangs from the shoulder and
  // moves with it.
  if (limb.shoulder) limb.shoulder->anchored_position = socket;
  const Vec2 end = InFrame(*limb.end);

  const float span = std::max(glm::distance(socket, end), 1.f);
  const Vec2 along = (end - socket) / span;
  // Half the span and the joint's offset form a right triangle with the bone. Bones of 50 across a
  // span of 60 give 2500 - 900 = 1600, so the joint sits 40 to the side. Across 120 the slack is
  // negative and counts as 0: the limb is straight and each bone stretches to 60.
  const float slack = limb.bone_length * limb.bone_length - span * span / 4;
  const Vec2 joint =
      (socket + end) / 2.f + Vec2(-along.y, along.x) * limb.bend * std::sqrt(std::max(slack, 0.f));
  LayBone(*limb.upper, socket, joint, limb.bone_length);
  LayBone(*limb.lower, joint, end, limb.bone_length);
}

void Puppet::Trail(Trailer& trailer, float dt) {
  Object& part = *trailer.part;
  if (trailer.carrier) part.anchored_position = InFrame(*trailer.carrier);
  // A carried part is still put in place, but without elapsed time there is no speed to divide
  // out.
  if (dt <= 0) return;

  const Vec3 position = part.Position();
  const Vec3 moved = position - trailer.last_position.value_or(position);
  trailer.last_position = position;
  // The zero in the last place turns the movement into the body's space as a direction, leaving
  // the body's own position out of it.
  const Vec2 velocity = Vec2(glm::inverse(body->LocalToWorld()) * Vec4(moved, 0)) / dt;
  // A popup that grows from nothing has no direction to move in yet.
  if (!std::isfinite(velocity.x + velocity.y)) return;

  const float wanted = std::clamp(glm::dot(velocity, trailer.drag), -kWidestTrail, kWidestTrail);
  // The spring pulls towards the wanted angle while the damping works against the current speed.
  // The new speed is then used for the rotation in the same step.
  trailer.speed += ((wanted - part.rotation.z) * kStiffness - trailer.speed * kDamping) * dt;
  part.rotation.z += trailer.speed * dt;
}

}  // namespace lantern

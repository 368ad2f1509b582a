/*
 * Turns an object's anchors, pivot, rotation and scale into rectangles, matrices and world
 * positions, and back. Nothing is cached: each query climbs through the parents, so a change of a
 * field shows at once. Positions go through full matrices, while turns and scales are also
 * combined separately, which lets a change of parent keep both.
 */
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/object.h"

namespace lantern {
namespace {

glm::mat3 TurnOf(Vec3 degrees) {
  if (degrees == Vec3(0)) return glm::mat3(1);
  // Turns the axis after `axis` towards the one after that: about z, 90 degrees take x to y.
  const auto about = [&degrees](int axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    glm::mat3 turn(1);
    turn[u][u] = turn[v][v] = std::cos(Radians(degrees[axis]));
    turn[u][v] = std::sin(Radians(degrees[axis]));
    turn[v][u] = -turn[u][v];
    return turn;
  };
  return degrees.x == 0 && degrees.y == 0 ? about(2) : about(1) * about(0) * about(2);
}

Vec3 AnglesOf(const glm::mat3& turn) {
  // Rounding can push the sine just past 1, where asin has no answer.
  const float pitch = std::asin(glm::clamp(-turn[2][1], -1.f, 1.f));
  // Looking straight up or down, yaw and roll are the same thing.
  if (std::abs(turn[2][1]) > 0.99999f) {
    // The pairs read below are close to zero here, so yaw comes from the x axis and takes the
    // whole turn.
    return {Degrees(pitch), Degrees(std::atan2(-turn[0][2], turn[0][0])), 0};
  }
  return {Degrees(pitch), Degrees(std::atan2(turn[2][0], turn[2][2])),
          Degrees(std::atan2(turn[0][1], turn[1][1]))};
}

glm::mat3 WorldTurnOf(const Object* object) {
  return object ? WorldTurnOf(object->parent()) * TurnOf(object->rotation) : glm::mat3(1);
}

}  // namespace

Rect Object::LocalRect() const {
  // With both anchors at one point the parent's size drops out, which saves the climb through the
  // ancestors.
  return LocalRect(anchor_min == anchor_max ? Rect{} : ParentRect());
}

Rect Object::LocalRect(const Rect& parent_rect) const {
  // Under a parent of 200 by 100, Stretch(10) gives 200 - 20 by 100 - 20, so the rectangle is
  // [-90, -40, 180, 80].
  const Vec2 extent = size + (anchor_max - anchor_min) * parent_rect.size();
  return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

void Object::Stretch(float margin) {
  anchor_min = Vec2(0);
  anchor_max = Vec2(1);
  pivot = Vec2(0.5f);
  anchored_position = Vec2(0);
  size = Vec2(-2 * margin);
}

Vec2 Object::AnchorPoint(const Rect& parent_rect) const {
  return parent_rect.At(anchor_min + (anchor_max - anchor_min) * pivot);
}

Vec3 Object::LocalPosition() const {
  return {AnchorPoint(ParentRect()) + anchored_position, local_z};
}

// The inverse of LocalPosition for the present parent, anchors and pivot; changing those
// afterwards moves the object.
void Object::SetLocalPosition(Vec3 position) {
  anchored_position = Vec2(position) - AnchorPoint(ParentRect());
  local_z = position.z;
}

Matrix Object::LocalToParent(const Rect& parent_rect) const {
  Matrix matrix(TurnOf(rotation));
  // Scaling the columns makes the scale act before the turn.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(AnchorPoint(parent_rect) + anchored_position, local_z, 1);
  return matrix;
}

Matrix Object::LocalToWorld() const {
  const Matrix local = LocalToParent(ParentRect());
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Object::Position() const {
  return parent_ ? Vec3(parent_->LocalToWorld() * Vec4(LocalPosition(), 1)) : LocalPosition();
}

void Object::SetPosition(Vec3 position) {
  const Matrix above = parent_ ? parent_->LocalToWorld() : Matrix(1);
  // Under a parent shrunk to nothing every place is the same place.
  if (glm::determinant(above) == 0) return;
  SetLocalPosition(glm::inverse(glm::mat3(above)) * (position - Vec3(above[3])));
}

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale : scale; }

Vec3 Object::Forward() const { return WorldTurnOf(this)[2]; }

// Must run before parent_ changes, since the old world turn and scale are read through it.
void Object::AdaptTurnAndScaleTo(const Object* new_parent) {
  const glm::mat3 new_turn = WorldTurnOf(new_parent);
  // Under an equal turn the angles stay as written; AnglesOf might return others for the same
  // turn.
  if (new_turn != WorldTurnOf(parent_))
    rotation = AnglesOf(glm::transpose(new_turn) * WorldTurnOf(this));

  const Vec3 old_scale = WorldScale();
  const Vec3 above = new_parent ? new_parent->WorldScale() : Vec3(1);
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 2 under a parent of 4 becomes 0.5. Under a zero no scale can match, so the
    // old one stays.
    if (above[axis] != 0) scale[axis] = old_scale[axis] / above[axis];
  }
}

}  // namespace lantern

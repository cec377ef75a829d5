/*
 * Describes 2D colliders as outlines in their object's own space and keeps the enabled ones in a
 * shared set. Each call builds the outline anew from the fields, with the offset added and no
 * scale applied. Boxes and polygons fill in points, circles a center and radius.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/rigid_body_2d.h"

namespace {

RunningSet<Collider2D>& RunningColliders() {
  static RunningSet<Collider2D> running;
  return running;
}

}  // namespace

void Collider2D::Describe(Fields& fields) {
  fields.Value("isTrigger", isTrigger);
  fields.Value("offset", offset);
  fields.Value("material", material);
}

Ref<RigidBody2D> Collider2D::AttachedBody() const {
  return Owner()->GetInParent<RigidBody2D>();
}

const RunningSet<Collider2D>& Collider2D::Running() {
  return RunningColliders();
}

void Collider2D::OnEnable() {
  RunningColliders().Add(this);
}

void Collider2D::OnDisable() {
  RunningColliders().Remove(this);
}

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Value("size", size);
}

Outline2D BoxCollider2D::Outline() const {
  // For a positive size the corners run counterclockwise from the lower left: size (2, 1) starts
  // at (-1, -0.5) from the offset.
  const Vec2 half = size * 0.5f;
  return {.points = {offset - half, offset + Vec2(half.x, -half.y), offset + half,
                     offset + Vec2(-half.x, half.y)}};
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Value("radius", radius);
}

Outline2D CircleCollider2D::Outline() const {
  return {.center = offset, .radius = radius};
}

void PolygonCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Value("points", points);
}

Outline2D PolygonCollider2D::Outline() const {
  Outline2D outline{.points = points};
  // Only the copy moves, so repeated calls don't add the offset twice.
  for (Vec2& point : outline.points) {
    point += offset;
  }
  return outline;
}

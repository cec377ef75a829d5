/*
 * What a 3D or 2D ray cast reports, with the collider held by Ref.
 */
#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class Collider;
class Collider2D;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

struct RayHit2D {
  Ref<Collider2D> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

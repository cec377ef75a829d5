#pragma once

// Bullet's formulas hold in left-handed space too, so numbers cross unchanged.

#include <LinearMath/btTransform.h>

#include "engine/core/bounds.h"
#include "engine/physics/body.h"

inline btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Normalized(Quat(q.w(), q.x(), q.y(), q.z()))};
}

/// Whether two boxes come within `gap` of each other.
inline bool AreWithin(const Bounds& a, const Bounds& b, float gap) {
  const Vec3 apart = a.center - b.center;
  const Vec3 reach = a.extents + b.extents + gap;
  return std::abs(apart.x) <= reach.x && std::abs(apart.y) <= reach.y && std::abs(apart.z) <= reach.z;
}

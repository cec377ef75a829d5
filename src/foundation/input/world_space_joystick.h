#pragma once

#include "foundation/input/generic_joystick.h"
#include "foundation/input/ray_cast_util.h"

/// A joystick that lies on a plane in the world, and is measured in world units.
class WorldSpaceJoystick : public GenericJoystick {
 public:
  WorldSpaceJoystick(float maxDistance, const Plane& p, Ref<Camera> cam)
      : GenericJoystick(maxDistance), p(p), cam(cam) {}

 protected:
  /// Stays where it was while the pointer misses the plane.
  Vec3 InputPosition() override {
    Vec3 hit;
    if (RayCastUtil::PlaneRaycast(RayCastUtil::PointerRay(cam), p, hit)) {
      lastMouseWorldPos = hit;
    }
    return lastMouseWorldPos;
  }

 private:
  Plane p;
  Ref<Camera> cam;
  Vec3 lastMouseWorldPos;
};

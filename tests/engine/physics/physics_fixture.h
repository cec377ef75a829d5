/*
 * Gives the physics tests their building blocks: Solid makes a bare collider, Dynamic adds a body
 * to it, and Kinematic frees that body from forces. Sizes are left at their defaults for the test
 * to change.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/scene_test.h"

class PhysicsFixture : public SceneTest {
 protected:
  template <class Shape>
  static Ref<Shape> Solid(Vec3 position, Ref<SceneObject> parent = nullptr) {
    const Ref<SceneObject> object = SceneObject::Create("Solid", parent);
    // Set after the parent, so the position is in world space whatever the parent's transform.
    object->SetPosition(position);
    return object->Add<Shape>();
  }

  template <class Shape>
  static Ref<RigidBody> Dynamic(Vec3 position) {
    return Solid<Shape>(position)->Owner()->template Add<RigidBody>();
  }

  template <class Shape>
  static Ref<RigidBody> Kinematic(Vec3 position) {
    const Ref<RigidBody> body = Dynamic<Shape>(position);
    body->SetKinematic(true);
    return body;
  }

  /// Its top is at height 0.
  static Ref<BoxCollider> Floor() {
    const Ref<BoxCollider> floor = Solid<BoxCollider>({0, -0.5f, 0});
    floor->size = {100, 1, 100};
    return floor;
  }

  // Frames of 0.02 seconds, so that each frame is one physics step.
  static void RunSteps(int count = 1) { RunFrames(count, 0.02); }
};

MATCHER_P2(IsAbout, expected, tolerance, "") {
  *result_listener << "off by " << Distance(arg, expected);
  return Distance(arg, expected) <= tolerance;
}

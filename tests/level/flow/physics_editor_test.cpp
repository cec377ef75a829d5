/*
 * Checks that RunPhysics lets loose bodies fall into place at once, and that ResetAllObjects
 * returns them to where they were.
 */
#include "level/flow/physics_editor.h"

#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace {

using PhysicsEditorTest = SceneTest;

TEST_F(PhysicsEditorTest, SettlesBodiesAndPutsBackThoseThatAreLeft) {
  const std::string crate = R"("components": {"RigidBody": {}, "BoxCollider": {}}})";
  // The floor's box reaches from y -1 to 0, so a crate one unit high comes to rest with its centre
  // at 0.5.
  const Ref<PhysicsEditor> editor =
      Spawn(R"({"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [9, 1, 9]}}})")
          ->Add<PhysicsEditor>();
  const Ref<SceneObject> kept = Spawn(R"({"position": [0, 3, 0], )" + crate);
  const Ref<SceneObject> removed = Spawn(R"({"position": [2, 3, 0], )" + crate);

  editor->RunPhysics();
  EXPECT_NEAR(kept->Position().y, 0.5, 0.05);
  // Automatic stepping has to be on again afterwards, or the game's physics would stand still.
  EXPECT_TRUE(Physics::StepsAutomatically());
  // The editor still remembers this crate, and must pass over it when putting the others back.
  Destroy(removed);
  RunFrames();
  editor->ResetAllObjects();
  EXPECT_EQ(kept->Position(), Vec3(0, 3, 0));
}

}  // namespace

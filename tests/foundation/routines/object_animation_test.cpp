/*
 * Exercises moves that are looked up by an enum value and carry a body or a scene object to a
 * target. The fixture builds one component with three configured moves and counts completions;
 * each test starts moves, disturbs the anchor, the component or the object, and checks pose and
 * count.
 */
#include "engine/physics/rigid_body.h"
#include "foundation/kit_test.h"
#include "foundation/routines/object_animation_base.h"

enum class Stop { Table, Hop, Nowhere };

// Its name must be registered before the fixture's JSON can spawn it.
class StopAnimation : public ObjectAnimationBase<Stop> {};

class ObjectAnimationTest : public KitTest {
 protected:
  ObjectAnimationTest() {
    TypeRegistry::Add<StopAnimation>();
    // "Table" is listed twice to show that the first entry is used: the 50 s one could not finish
    // within these tests.
    animation = Spawn(R"({
      "components": {"StopAnimation": {"ingredientMoves": [
        {"ingredientPosition": "Table", "transform": "Anchor", "moveDuration": 1},
        {"ingredientPosition": "Table", "moveDuration": 50},
        {"ingredientPosition": "Hop", "moveDuration": 1, "splitAxis": true, "curveY": [[0, 0], [0.5, 3], [1, 1]]}]}},
      "children": {"Anchor": {"position": [10, 0, 0], "rotation": [0, 90, 0]}}})")
                    ->Get<StopAnimation>();
  }

  Ref<StopAnimation> animation;
  int completions = 0;
  Action complete = [this] { ++completions; };
};

TEST_F(ObjectAnimationTest, BodyFollowsAMovingAnchorIntoItsPose) {
  const auto body =
      Spawn(R"({"components": {"RigidBody": {"kinematic": true}, "BoxCollider": {}}})")->Get<RigidBody>();
  animation->Move(body, Stop::Table, complete);
  RunSeconds(0.5);
  EXPECT_NEAR(body->Position().x, 5, 0.5);
  // The anchor is a child, so its world position becomes (10, 0, 4) in mid-move.
  animation->Owner()->SetPosition({0, 0, 4});
  RunSeconds(0.7);

  EXPECT_THAT(body->Position(), IsAt(10, 0, 4));
  EXPECT_THAT(body->Owner()->Forward(), IsAt(1, 0, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(ObjectAnimationTest, SplitCurvesAreCutOffAtTheTargetAndOutliveTheComponent) {
  const Ref<SceneObject> object = SceneObject::Create("Mover");
  animation->Move(object, Stop::Hop, Vec3(4, 2, 0), complete);
  Destroy(animation->Owner());
  RunFrames(2, 0.25);
  // At half time the y curve gives 3, so 3 * 2 = 6, which is cut off at the target's 2.
  EXPECT_THAT(object->Position(), IsAt(2, 2, 0));
  RunFrames(2, 0.25);
  EXPECT_EQ(completions, 1);
}

TEST_F(ObjectAnimationTest, NeitherAnUnknownPositionNorADestroyedObjectCompletes) {
  const Ref<SceneObject> object = SceneObject::Create("Mover");
  animation->Move(object, Stop::Nowhere, complete);
  animation->Move(object, Stop::Table, complete);
  Destroy(object);
  RunSeconds(2);
  EXPECT_EQ(completions, 0);
}

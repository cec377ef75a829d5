/*
 * Checks which contacts are reported, to whom and in what order, for 3D and 2D colliders. A Diary
 * on an object turns enter, stay and exit callbacks into a short string, which the tests compare
 * after moving bodies through the scene. One test feeds the contact ledger by hand instead:
 * contacts are noted during a step and told by Deliver, which compares them with those of the step
 * before.
 */
#include "engine/physics/bullet/dynamics.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/rigid_body_2d.h"

namespace {

/// Writes down what it hears: "t" or "c", then "+" for enter, "=" for a run of stays and "-" for exit.
class Diary : public Component, public ContactListener, public ContactListener2D {
 public:
  std::string heard;
  Vec3 normal;
  std::function<void(Ref<Collider>)> onCollision;

 private:
  // The phase indexes "+=-", so this relies on the values 0, 1 and 2 for enter, stay and exit. A
  // stay is dropped only if the same entry was the last written: three trigger stays in a row give
  // one "t=", but a "c=" between them starts a new run.
  void Write(char kind, ContactPhase phase) {
    const std::string entry{kind, "+=-"[static_cast<int>(phase)]};
    if (phase != ContactPhase::Stay || !heard.ends_with(entry)) {
      heard += entry;
    }
  }
  void OnTriggerContact(Ref<Collider>, ContactPhase phase) override { Write('t', phase); }
  void OnTriggerContact(Ref<Collider2D>, ContactPhase phase) override { Write('t', phase); }
  void OnCollisionContact(const Collision2D& collision, ContactPhase phase) override {
    Write('c', phase);
    normal = Vec3(collision.normal, 0);
  }
  void OnCollisionContact(const Collision& collision, ContactPhase phase) override {
    Write('c', phase);
    normal = collision.normal;
    // The callback runs in every phase, not just on entering, so a handler set here may be called
    // repeatedly for one pair.
    if (onCollision) {
      onCollision(collision.collider);
    }
  }
};

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, BothSidesHearACollisionBeginGoOnAndEnd) {
  const Ref<Diary> floor = Floor()->Owner()->Add<Diary>();
  const Ref<RigidBody> body = SceneObject::Create("Body")->Add<RigidBody>();
  // The collider sits on a child while the Diary is on the body's object, so the contact has to be
  // passed up from the collider to its body.
  Solid<BoxCollider>({0, 0.6f, 0}, body->Owner());
  const Ref<Diary> box = body->Owner()->Add<Diary>();
  RunSeconds(2);
  body->SetVelocity({0, 20, 0});
  RunSeconds(0.3);
  EXPECT_EQ(floor->heard, "c+c=c-");
  EXPECT_EQ(box->heard, "c+c=c-");
  EXPECT_THAT(box->normal, IsAbout(kUp, 0.05f));
  EXPECT_THAT(floor->normal, IsAbout(-kUp, 0.05f));
}

// A fast pair is found in several parts of one step, and a collision and a trigger of the same pair are two
// contacts: each is told once a step, with the point and normal first found.
TEST_F(ContactTest, APairNotedAgainInTheSameStepIsToldOnce) {
  const Ref<BoxCollider> first = Solid<BoxCollider>({});
  const Ref<BoxCollider> second = Solid<BoxCollider>({1, 0, 0});
  const Ref<Diary> diary = first->Owner()->Add<Diary>();
  ContactLedger3D ledger;
  ledger.NoteCollision(first, second, {}, kUp);
  // The same pair in the other order, with another normal: it must neither add a second entry nor
  // replace the normal already noted.
  ledger.NoteCollision(second, first, {}, -kForward);
  first->isTrigger = true;
  const Ref<RigidBody> body = second->Owner()->Add<RigidBody>();
  const std::vector<StepCollider3D> colliders{{first.Pointer()}, {second.Pointer(), body.Pointer()}};
  ledger.NoteTriggers(colliders, [](size_t, size_t) { return true; });
  ledger.Deliver();
  EXPECT_EQ(diary->heard, "c+t+");
  EXPECT_THAT(diary->normal, IsAbout(kUp, 1e-6f));
  // Only the collision is noted in this second step, so the trigger contact ends with "t-" while
  // the collision goes on with "c=". The exit is told before the stay. The next Deliver has
  // nothing noted and ends the collision too.
  ledger.NoteCollision(first, second, {}, kUp);
  ledger.Deliver();
  ledger.Deliver();
  EXPECT_EQ(diary->heard, "c+t+t-c=c-");
}

TEST_F(ContactTest, AKinematicBodyPassesThroughAStaticTrigger) {
  const Ref<CapsuleCollider> area = Solid<CapsuleCollider>({3, 0, 0});
  area->isTrigger = true;
  const Ref<Diary> areaDiary = area->Owner()->Add<Diary>();
  // A static solid box in the same place. The kinematic bottle runs into it as well, yet no "c"
  // may appear, as neither of them can be pushed.
  Solid<BoxCollider>({3, 0, 0});
  const Ref<RigidBody> bottle = Kinematic<SphereCollider>({});
  const Ref<Diary> bottleDiary = bottle->Owner()->Add<Diary>();

  // Here the boxes around the two overlap, but not the shapes.
  bottle->MoveTo({2.2f, 0, 0.8f});
  RunSteps(2);
  EXPECT_EQ(bottleDiary->heard, "");
  bottle->MoveTo({2.2f, 0, 0});
  RunSteps(3);
  // The centres are 0.8 apart. With the radius cut to 0.2 the sum is 0.7, so the contact ends
  // although nothing has moved.
  area->radius = 0.2f;
  RunSteps();
  EXPECT_EQ(bottleDiary->heard, "t+t=t-");
  EXPECT_EQ(areaDiary->heard, "t+t=t-");
}

// Each pair of bodies lies within the box around a turned trigger box or a trigger ball: one of them inside
// the trigger, the other out beyond its edge.
TEST_F(ContactTest, ATurnedTriggerBoxOrABallHearsWhatLiesWithinItAlone) {
  const Ref<BoxCollider> box = Solid<BoxCollider>({0, 0, 0});
  box->isTrigger = true;
  box->size = {2, 2, 2};
  box->Owner()->SetRotation(Euler(0, 45, 0));
  const Ref<SphereCollider> ball = Solid<SphereCollider>({10, 0, 0});
  ball->isTrigger = true;
  ball->radius = 1;

  const auto pebble = [](Vec3 position) {
    const Ref<RigidBody> body = Kinematic<SphereCollider>(position);
    body->Get<SphereCollider>()->radius = 0.1f;
    return body->Owner()->Add<Diary>();
  };
  const Ref<Diary> inBox = pebble({0.5f, 0.5f, 0.5f});
  // Along the turned box's own axis this lies 1.8 * 0.707 = 1.27 from the centre, beyond the half
  // size of 1 plus the pebble's 0.1.
  const Ref<Diary> byBox = pebble({0.9f, 0.5f, 0.9f});
  const Ref<Diary> inBall = pebble({10.4f, 0.4f, 0.4f});
  // Its distance from the ball's centre is 1.13, just more than 1 + 0.1, while on each axis 0.8 is
  // well within the ball's bounds.
  const Ref<Diary> byBall = pebble({10.8f, 0.8f, 0});
  RunSteps(2);
  EXPECT_EQ(inBox->heard, "t+t=");
  EXPECT_EQ(byBox->heard, "");
  EXPECT_EQ(inBall->heard, "t+t=");
  EXPECT_EQ(byBall->heard, "");
}

TEST_F(ContactTest, HandlersMayDestroyAndDeactivateAnything) {
  Floor();
  std::vector<Ref<SceneObject>> boxes;
  for (int i = 0; i < 12; ++i) {
    // Boxes one unit wide stand 0.9 apart, so neighbours overlap from the start and many handlers
    // run in the same step.
    boxes.push_back(Dynamic<BoxCollider>({0.9f * static_cast<float>(i), 0.6f, 0})->Owner());
    boxes.back()->Add<Diary>()->onCollision = [i, own = boxes.back()](Ref<Collider> other) {
      Destroy(own->Get<RigidBody>());
      // The handler goes on using own after this, so a destroyed object has to remain usable until
      // the handler returns.
      Destroy(own);
      if (i % 2 == 0) {
        other->Owner()->SetActive(false);
        other->Owner()->SetActive(true);
        own->SetActive(false);
      }
      // A new body is added while contacts are still being delivered, so the delivery must also
      // stand growth of the world.
      Destroy(Dynamic<SphereCollider>(own->Position())->Owner());
    };
  }
  RunFrames(10, 0.1);
  EXPECT_TRUE(std::ranges::none_of(boxes, [](Ref<SceneObject> box) { return static_cast<bool>(box); }));
}

class Physics2DTest : public PhysicsFixture {
 protected:
  template <class Shape>
  static Ref<RigidBody2D> Body2D(Vec3 position) {
    return Solid<Shape>(position)->Owner()->template Add<RigidBody2D>();
  }

  /// A cup of 12 points, clockwise: 4 wide inside, with its bottom at height 1.
  static Ref<PolygonCollider2D> Cup() {
    // Four of the points, such as (-3, 2) and (0, 1), lie in the middle of straight edges and do
    // not change the outline.
    const Ref<PolygonCollider2D> cup = Solid<PolygonCollider2D>({});
    cup->points = {{-3, 0}, {-3, 2}, {-3, 4}, {-2, 4}, {-2, 1}, {0, 1},
                   {2, 1},  {2, 4},  {3, 4},  {3, 2},  {3, 0},  {0, 0}};
    return cup;
  }
};

TEST_F(Physics2DTest, ABallFallsIntoAConcavePolygonAndIsLiftedWithIt) {
  const Ref<RigidBody2D> cup = Cup()->Owner()->Add<RigidBody2D>();
  cup->SetKinematic(true);
  const Ref<RigidBody2D> ball = Body2D<CircleCollider2D>({1, 6, 3});
  const Ref<Diary> diary = ball->Owner()->Add<Diary>();
  RunSeconds(2);
  // The ball rests on the inner bottom, 1 plus its radius of 0.5. A convex hull would have held it
  // at 4.5. Its z of 3 differs from the cup's and must neither prevent the contact nor change.
  EXPECT_THAT(ball->Owner()->Position(), IsAbout(Vec3(1, 1.5f, 3), 0.05f));
  EXPECT_EQ(diary->heard, "c+c=");
  EXPECT_THAT(diary->normal, IsAbout(kUp, 0.05f));

  for (int step = 0; step < 50; ++step) {
    // Fifty moves of 0.04 lift the cup by 2; at 0.02 seconds a step that is a velocity of 2.
    cup->MoveTo(cup->Position() + Vec2(0, 0.04f));
    RunSteps();
  }
  EXPECT_THAT(cup->Velocity(), IsAbout(Vec2(0, 2), 0.01f));
  EXPECT_NEAR(ball->Position().y, 3.5f, 0.1f);
}

TEST_F(Physics2DTest, AKinematicBodyTurnsIntoATrigger) {
  const Ref<BoxCollider2D> trigger = Solid<BoxCollider2D>({0, 2, 0});
  trigger->isTrigger = true;
  const Ref<Diary> diary = trigger->Owner()->Add<Diary>();
  const Ref<RigidBody2D> arm = Body2D<BoxCollider2D>({});
  arm->SetKinematic(true);
  // The box is held 2 out from the pivot, so turning swings it from (2, 0) to (0, 2), inside the
  // trigger, and then to (0, -2).
  arm->Get<BoxCollider2D>()->offset = {2, 0};
  for (const float degrees : {0.0f, 90.0f, -90.0f}) {
    arm->TurnTo(degrees);
    RunSteps(3);
    EXPECT_NEAR(arm->Rotation(), degrees, 0.01f);
  }
  EXPECT_EQ(diary->heard, "t+t=t-");
}

TEST_F(Physics2DTest, RaysFindTheInsideOfAPolygonAndSkipWhatTheyStartIn) {
  Cup();
  // The direction is 3 long, but the distance is still in world units: from 9 down to the inner
  // bottom at 1 is 8.
  const std::optional<RayHit2D> hit = Physics::CastRay2D({1, 9}, {0, -3});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8, 1e-3f);
  EXPECT_FALSE(Physics::CastRay2D({1, 9}, {0, -1}, 7));
  // This starts inside the left wall and heads for the right one. Both belong to one polygon, and
  // a collider that holds the start is skipped as a whole.
  EXPECT_FALSE(Physics::CastRay2D({-2.5f, 3}, {1, 0}));
}

}  // namespace

/*
 * Ties one Box2D body to a 2D rigid body or to a piece of scenery. The constructor makes the
 * fixtures, and `Matches` later tells whether they still fit the colliders. Around each Box2D
 * step, `BeginStep` pushes poses, velocities and mass in, and `EndStep` brings the outcome back
 * for dynamic bodies. Angles are in degrees on the engine's side and in radians on Box2D's.
 */
#include "engine/physics/box2d/flat_proxy.h"

#include <algorithm>

#include "engine/physics/body_poses.h"

namespace {

constexpr float kTolerance = 1e-3f;

bool AreNear(Vec2 a, Vec2 b) {
  return Distance(a, b) < kTolerance;
}

FlatPose PoseOf(const b2Body& box) {
  return {Vec2(box.GetPosition().x, box.GetPosition().y), Degrees(box.GetAngle())};
}

}  // namespace

FlatProxy::FlatProxy(b2World& world, RigidBody2D* rigidBody, std::vector<Part> solidParts,
                     const FlatPose& pose)
    : body(rigidBody), parts(std::move(solidParts)) {
  b2BodyDef definition;
  definition.position.Set(pose.position.x, pose.position.y);
  definition.angle = Radians(pose.degrees);
  box = world.CreateBody(&definition);
  for (const Part& part : parts) {
    const FlatShape shape(part.outline);
    for (const auto& piece : shape.Pieces()) {
      b2FixtureDef fixture;
      fixture.shape = piece.get();
      fixture.density = 1;
      // The fixture keeps the address of an element of `parts`, so that list must not grow, shrink
      // or be reassigned while the body exists. The shape may go, since Box2D clones it.
      fixture.userData.pointer = reinterpret_cast<uintptr_t>(&part);
      box->CreateFixture(&fixture);
    }
  }
}

FlatProxy::~FlatProxy() {
  box->GetWorld()->DestroyBody(box);
}

const FlatProxy::Part& FlatProxy::PartOf(b2Fixture* fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
  return *reinterpret_cast<const Part*>(fixture->GetUserData().pointer);
}

// Outlines are measured afresh from world poses, so rounding has to be tolerated or proxies would
// be rebuilt for nothing. The order of the parts counts too.
bool FlatProxy::Matches(const std::vector<Part>& others) const {
  return std::ranges::equal(parts, others, [](const Part& a, const Part& b) {
    return a.collider == b.collider && a.material == b.material && a.layer == b.layer &&
           std::abs(a.outline.radius - b.outline.radius) < kTolerance &&
           AreNear(a.outline.center, b.outline.center) &&
           std::ranges::equal(a.outline.points, b.outline.points, AreNear);
  });
}

void FlatProxy::BeginStep(const FlatPose& pose, float seconds) {
  if (body && !body->IsKinematic()) {
    SetUpDynamic(pose);
    return;
  }
  box->SetType(b2_kinematicBody);
  if (body && BodyPoses::HasJumped(*body)) {
    JumpTo(pose);
  }
  const FlatPose now = PoseOf(*box);
  // A moving body is given the velocity that brings it to `pose` by the end of the step, so that
  // it pushes what it meets. After a jump the difference is about zero, and nothing is swept
  // along.
  const Vec2 velocity = (pose.position - now.position) / seconds;
  box->SetLinearVelocity({velocity.x, velocity.y});
  box->SetAngularVelocity(Radians(DeltaAngle(now.degrees, pose.degrees)) / seconds);
}

void FlatProxy::EndStep() {
  if (!body || body->IsKinematic()) {
    return;
  }
  body->SetVelocity(Vec2(box->GetLinearVelocity().x, box->GetLinearVelocity().y));
  body->SetAngularVelocity(Degrees(box->GetAngularVelocity()));
  BodyPoses::Report(*body, PoseOf(*box).AppliedTo(BodyPoses::Of(*body)));
}

void FlatProxy::JumpTo(const FlatPose& pose) {
  box->SetTransform({pose.position.x, pose.position.y}, Radians(pose.degrees));
  // SetTransform does not wake a body, and one left asleep would hang where it was put.
  box->SetAwake(true);
}

void FlatProxy::SetUpDynamic(const FlatPose& pose) {
  box->SetType(b2_dynamicBody);
  const FlatPose now = PoseOf(*box);
  // Small differences are ignored, as a jump at every step would keep the body from ever sleeping.
  if (!AreNear(now.position, pose.position) || std::abs(DeltaAngle(now.degrees, pose.degrees)) > 0.01f) {
    JumpTo(pose);
  }
  box->SetFixedRotation(body->freezeRotation);
  // Returns to the mass that follows from area at density 1, undoing what SetMassData did in an
  // earlier step.
  box->ResetMassData();
  if (!body->automaticMass && body->mass > 0) {
    b2MassData mass;
    box->GetMassData(&mass);
    // Inertia grows in step with mass: an area of 4 has mass 4, so a wanted mass of 10 multiplies
    // the inertia by 2.5.
    mass.I *= mass.mass > 0 ? body->mass / mass.mass : 0;
    mass.mass = body->mass;
    box->SetMassData(&mass);
  }
  box->SetGravityScale(body->gravityScale);
  box->SetLinearDamping(body->drag);
  box->SetAngularDamping(body->angularDrag);
  // Velocities come last because changing the mass data or the fixed rotation can alter them.
  box->SetLinearVelocity({body->Velocity().x, body->Velocity().y});
  box->SetAngularVelocity(body->freezeRotation ? 0 : Radians(body->AngularVelocity()));
}

/*
 * Runs the physics by hand, in one blocking loop, and remembers where each body stood before it.
 * RunPhysics takes the snapshots that ResetAllObjects reads, so a reset before the first run does
 * nothing.
 */
#include "level/flow/physics_editor.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"

PhysicsEditor::SimulatedObject::SimulatedObject(Ref<RigidBody> body)
    : rb(body),
      originalPosition(body->Owner()->Position()),
      originalRotation(body->Owner()->Rotation()),
      transform(body->Owner()) {}

void PhysicsEditor::Describe(Fields& fields) {
  fields.Value("maxIterations", maxIterations);
  fields.Message("RunPhysics", &PhysicsEditor::RunPhysics);
  fields.Message("ResetAllObjects", &PhysicsEditor::ResetAllObjects);
}

void PhysicsEditor::RunPhysics() {
  simmedBodiesArray.clear();
  for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
    simmedBodiesArray.emplace_back(body);
  }
  // Automatic steps are off during the loop, so the bodies move only by the steps counted here.
  Physics::SetStepsAutomatically(false);
  for (int i = 0; i < maxIterations; ++i) {
    Physics::Step(Clock::kPhysicsStep);
    if (AllAsleep()) {
      break;
    }
  }
  Physics::SetStepsAutomatically(true);
}

// A body destroyed during the run counts as asleep, or it would hold the loop until maxIterations.
// An empty scene passes too, and stops after one step.
bool PhysicsEditor::AllAsleep() const {
  return std::ranges::all_of(simmedBodiesArray,
                             [](const SimulatedObject& body) { return !body.rb || body.rb->IsAsleep(); });
}

void PhysicsEditor::ResetAllObjects() {
  for (const SimulatedObject& body : simmedBodiesArray) {
    if (body.transform) {
      body.transform->SetPosition(body.originalPosition);
      body.transform->SetRotation(body.originalRotation);
    }
  }
}

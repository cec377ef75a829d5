/*
 * Compares poses, and settles whether a body's simulated pose or its object's own placement
 * counts. `driven` marks the bodies whose stored pose rules; teleporting or disabling clears it,
 * which hands the decision back to the object.
 */
#include "engine/physics/body.h"

#include "engine/physics/body_poses.h"

bool Pose::IsNear(const Pose& other) const {
  return IsAt(other.position) && IsTurned(other.rotation);
}

bool Pose::IsAt(Vec3 point) const {
  return Distance(position, point) < 1e-4f;
}

bool Pose::IsTurned(Quat turn) const {
  // A quaternion and its negative are the same turn, so the nearer of the two is measured.
  return std::min(glm::length(rotation - turn), glm::length(rotation + turn)) < 1e-5f;
}

Pose Pose::RelativeTo(const Pose& frame) const {
  const Quat inverse = Inverse(frame.rotation);
  return {inverse * (position - frame.position), inverse * rotation};
}

void Body::Describe(Fields& fields) {
  fields.Value("kinematic", kinematic);
  fields.Value("interpolate", interpolate);
  fields.Value("mass", mass);
  fields.Value("drag", drag);
  fields.Value("angularDrag", angularDrag);
  fields.Value("freezeRotation", freezeRotation);
}

void Body::SetKinematic(bool value) {
  kinematic = value;
}

Pose Body::SimulatedPose() const {
  const Pose now = Pose::Of(*Owner());
  if (!driven) {
    return now;
  }
  // Place and turn are judged separately. If physics showed the object at 1.5 while `pose` is at
  // 2, an untouched object yields 2, and one moved to 5 yields 5.
  return {shownPose.IsAt(now.position) ? pose.position : now.position,
          shownPose.IsTurned(now.rotation) ? pose.rotation : now.rotation};
}

void Body::Teleport(const Pose& value) {
  Owner()->SetPosition(value.position);
  Owner()->SetRotation(value.rotation);
  // The next step then reads its pose from the object instead of putting the old one back.
  driven = false;
  teleported = true;
}

void Body::OnEnable() {
  BodyPoses::Running().Add(this);
}

void Body::OnDisable() {
  BodyPoses::Running().Remove(this);
  driven = false;
  CancelMove();
  CancelTurn();
}

/*
 * Keeps the enabled joints in one shared set, which Running() lets others read but not change, and
 * lists a joint's fields for Describe.
 */
#include "engine/physics/joint.h"

namespace {

RunningSet<Joint>& RunningJoints() {
  static RunningSet<Joint> running;
  return running;
}

}  // namespace

void Joint::Describe(Fields& fields) {
  fields.Value("connectedBody", connectedBody);
  fields.Value("anchor", anchor);
  fields.Value("swingDegrees", swingDegrees);
}

const RunningSet<Joint>& Joint::Running() {
  return RunningJoints();
}

void Joint::OnEnable() {
  RunningJoints().Add(this);
}

void Joint::OnDisable() {
  RunningJoints().Remove(this);
}

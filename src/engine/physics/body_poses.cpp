/*
 * Passes poses between bodies and their objects around each simulation step. BeginStep adopts what
 * game code has moved, restores the simulated poses and carries out queued moves; the simulations
 * then report new poses, which EndStep places. Interpolate shows objects between the last two
 * poses in the meantime. Whatever places objects ends by noting where they were left, since the
 * next adoption finds outside moves by comparing with that.
 */
#include "engine/physics/body_poses.h"

#include <algorithm>

namespace {

int DepthOf(const Body& body) {
  int depth = 0;
  for (Ref<SceneObject> above = body.Owner()->Parent(); above; above = above->Parent()) {
    ++depth;
  }
  return depth;
}

/// Leaves an object that is already there untouched, so that nothing derived from its pose goes stale.
void Place(const Body& body, const Pose& pose) {
  SceneObject& object = *body.Owner();
  if (!pose.IsNear(Pose::Of(object))) {
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
  }
}

}  // namespace

RunningSet<Body>& BodyPoses::Running() {
  static RunningSet<Body> running;
  return running;
}

void BodyPoses::BeginStep() {
  AdoptOutsideMoves();
  const std::vector<Body*> bodies = ParentsFirst();
  for (Body* body : bodies) {
    if (body->driven) {
      Place(*body, body->pose);
    } else {
      body->pose = Pose::Of(*body->Owner());
    }
    body->previousPose = body->pose;
  }
  // Moves wait until every `previousPose` is taken. Otherwise a kinematic child of a moving
  // platform would record its place after the ride as its earlier one, and seem to have stood
  // still.
  for (Body* body : bodies) {
    CarryOutMove(*body);
  }
}

void BodyPoses::EndStep() {
  for (Body* body : ParentsFirst()) {
    if (body->driven) {
      Place(*body, body->pose);
    }
    body->teleported = false;
  }
  NoteShownPoses();
}

void BodyPoses::Interpolate(float share) {
  if (std::ranges::none_of(Running().Members(),
                           [](Body* body) { return body->driven && body->interpolate; })) {
    return;
  }
  AdoptOutsideMoves();
  for (Body* body : ParentsFirst()) {
    if (body->driven) {
      // Bodies that do not interpolate are placed too, at their latest pose, because an
      // interpolated parent may have dragged them along. From 2 to 3 with a share of 0.25, an
      // interpolating body shows at 2.25.
      const float along = body->interpolate ? share : 1;
      Place(*body, {Lerp(body->previousPose.position, body->pose.position, along),
                    Slerp(body->previousPose.rotation, body->pose.rotation, along)});
    }
  }
  NoteShownPoses();
}

std::vector<Body*> BodyPoses::ParentsFirst() {
  std::vector<std::pair<int, Body*>> ranked;
  ranked.reserve(Running().Members().size());
  for (Body* body : Running().Members()) {
    ranked.emplace_back(DepthOf(*body), body);
  }
  // Placing an object carries its children with it, so a child has to be placed after those above
  // it.
  std::ranges::stable_sort(ranked, {}, &std::pair<int, Body*>::first);
  std::vector<Body*> bodies;
  bodies.reserve(ranked.size());
  for (const auto& [depth, body] : ranked) {
    bodies.push_back(body);
  }
  return bodies;
}

void BodyPoses::AdoptOutsideMoves() {
  for (Body* body : Running().Members()) {
    if (!body->driven) {
      continue;
    }
    const Pose adopted = body->SimulatedPose();
    // An untouched body gets its own pose back unchanged, so an exact comparison will do. Moving
    // `previousPose` as well makes the object jump: with poses 1 and 2 and an object moved to 10,
    // both become 10 and nothing slides between.
    if (adopted.position != body->pose.position) {
      body->previousPose.position = adopted.position;
    }
    if (adopted.rotation != body->pose.rotation) {
      body->previousPose.rotation = adopted.rotation;
    }
    body->pose = adopted;
  }
}

void BodyPoses::CarryOutMove(Body& body) {
  // This is decided before the wishes are cancelled below. A kinematic body without a wish is left
  // to its object.
  body.driven = !body.kinematic || body.wantedPosition || body.wantedRotation;
  // A kinematic body has been carried along by the moves of those above it; a dynamic one stays behind.
  const Pose start = body.kinematic ? Pose::Of(*body.Owner()) : body.pose;
  body.pose = {body.wantedPosition.value_or(start.position), body.wantedRotation.value_or(start.rotation)};
  body.CancelMove();
  body.CancelTurn();
  Place(body, body.pose);
}

void BodyPoses::NoteShownPoses() {
  for (Body* body : Running().Members()) {
    if (body->driven) {
      // The pose is read back from the object, since Place may have skipped a tiny difference and
      // a parent's transform brings rounding.
      body->shownPose = Pose::Of(*body->Owner());
    }
  }
}

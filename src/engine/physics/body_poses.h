#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/physics/body.h"
#include "engine/scene/running_set.h"

/// Keeps the running bodies and their objects in agreement: around each step, and between steps.
class BodyPoses {
 public:
  static RunningSet<Body>& Running();

  /// Takes over what game code has moved, ends the interpolation, and carries out the kinematic moves.
  static void BeginStep();
  /// Moves the objects of dynamic bodies to what the simulations have reported.
  static void EndStep();
  static void Interpolate(float share);

  // For the simulations, during a step.
  static const Pose& Of(const Body& body) { return body.pose; }
  static const Pose& BeforeStep(const Body& body) { return body.previousPose; }
  static void Report(Body& body, const Pose& pose) { body.pose = pose; }
  /// Whether it got to its pose by a jump, which gives no speed to what it touches.
  static bool HasJumped(const Body& body) { return body.teleported; }

 private:
  static std::vector<Body*> ParentsFirst();
  static void AdoptOutsideMoves();
  static void CarryOutMove(Body& body);
  static void NoteShownPoses();
};

/// The running bodies of one kind, for finding the one that a collider belongs to.
template <class BodyKind>
class BodyIndex {
 public:
  BodyIndex() {
    for (Body* body : BodyPoses::Running().Members()) {
      if (auto* ofKind = dynamic_cast<BodyKind*>(body)) {
        bodies.push_back(ofKind);
        byObject.emplace_back(body->Owner().Pointer(), ofKind);
      }
    }
    // An object has one body of a kind; were there two, the first would do.
    std::ranges::stable_sort(byObject, {}, &Entry::first);
  }

  const std::vector<BodyKind*>& Bodies() const { return bodies; }

  /// The nearest at or above `object`, or null.
  BodyKind* Above(const SceneObject* object) const {
    for (; object; object = object->Parent().Pointer()) {
      const auto found = std::ranges::lower_bound(byObject, object, {}, &Entry::first);
      if (found != byObject.end() && found->first == object) {
        return found->second;
      }
    }
    return nullptr;
  }

 private:
  using Entry = std::pair<const SceneObject*, BodyKind*>;

  std::vector<BodyKind*> bodies;
  /// Sorted by object: it is made afresh for every step, where a map would allocate for every body.
  std::vector<Entry> byObject;
};

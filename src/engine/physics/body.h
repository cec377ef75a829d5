#pragma once

#include <optional>

#include "engine/scene/component.h"

/// A place and a turn in the world.
struct Pose {
  Vec3 position;
  Quat rotation;

  static Pose Of(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

  // These three overlook the rounding that a change of parent brings.
  bool IsNear(const Pose& other) const;
  bool IsAt(Vec3 point) const;
  bool IsTurned(Quat turn) const;

  Pose RelativeTo(const Pose& frame) const;
  bool operator==(const Pose&) const = default;
};

/// What 3D and 2D bodies share: who decides where the object is.
///
/// A kinematic body goes where its object, its parent or a kinematic move takes it. A dynamic body is placed
/// by the simulation, whatever a body above it does; but if game code moves its object, or an ancestor, it
/// jumps along.
class Body : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsKinematic() const { return kinematic; }
  virtual void SetKinematic(bool value);

  /// Shows the object between its last two steps, so that it moves smoothly at any frame rate.
  bool interpolate = false;
  float mass = 1;
  /// The rates, per second, at which speed and spin die away.
  float drag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

 protected:
  /// As of the latest step, unless the object has been moved since.
  Pose SimulatedPose() const;
  bool MovedInLatestStep() const { return !pose.IsNear(previousPose); }
  /// Puts the body and its object there at once, pushing nothing on the way.
  void Teleport(const Pose& value);
  void QueueMove(Vec3 position) { wantedPosition = position; }
  void QueueTurn(Quat rotation) { wantedRotation = rotation; }
  void CancelMove() { wantedPosition.reset(); }
  void CancelTurn() { wantedRotation.reset(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BodyPoses;

  bool kinematic = false;
  /// Whether `pose` rules the object, which holds for a dynamic body and for one that has just been moved.
  bool driven = false;
  bool teleported = false;
  Pose pose;
  Pose previousPose;
  /// Where physics last left the object: a difference means that game code has moved it.
  Pose shownPose;
  std::optional<Vec3> wantedPosition;
  std::optional<Quat> wantedRotation;
};

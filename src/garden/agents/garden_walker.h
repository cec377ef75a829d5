#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Animator;
class GardenController;
class RigidBody;

/// What Brewlets and the super creature share: a kinematic body that walks the grid, one walk at a time.
class GardenWalker : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<GardenController> Controller() const;
  /// In place of any trigger that is waiting.
  void SetAnimation(const std::string& triggerToSet);

  /// How far its origin is above the ground.
  float zeroY = 0;

 protected:
  using Path = std::vector<Vec2Int>;

  void OnCreate() override;

  /// Empty when it has no model.
  virtual Ref<Animator> Anim() const = 0;
  /// It has come to a cell on its way; never the last.
  virtual void PassCell(Vec2Int cell) = 0;

  /// Empty when there is no way, or nowhere to go.
  static Path FindPath(Vec2Int from, Vec2Int to);
  /// Walks a cell a second, or faster with the boost, and stops short of the last cell.
  void GoAlongPath(Path path, Action onComplete);
  void StartWalk(Routine walk);
  void StopWalk() { StopRoutine(goToPOIRoutine); }
  /// Half of the way to `wantedRotation`.
  void Turn();
  /// Where its origin is when it stands at that point.
  Vec3 StandingAt(Vec3 point) const;
  static Quat Heading(Vec3 from, Vec3 to);

  Ref<RigidBody> rb;
  Quat wantedRotation;

 private:
  Routine WalkPath(Path path, Action onComplete);

  mutable Ref<GardenController> _controller;
  RoutineHandle goToPOIRoutine;
};

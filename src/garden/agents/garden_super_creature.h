#pragma once

#include "garden/agents/garden_walker.h"

class ParticleEmitter;

/// A helper that lives for a few seconds and is never saved. It runs to the nearest shrub, and clears all
/// around it in one bite.
class GardenSuperCreature : public GardenWalker {
 public:
  enum class CreatureState { Idle, Moving, Attacking };

  struct CreatureData {
    CreatureState state = CreatureState::Idle;
    Vec2Int position;
    Vec2Int moveToPosition;
    /// The seconds that it has left.
    float durationLeft = 0;
  };

  void Describe(Fields& fields) override;
  /// Leaves a puff behind, and goes.
  void Vanish();

  CreatureData data;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override { Turn(); }
  Ref<Animator> Anim() const override { return anim; }
  void PassCell(Vec2Int cell) override { data.position = cell; }

  void GoToNearestPOI();
  Routine Attack();
  void Bite();

  /// In cells.
  float attackRange = 2.5f;
  /// The seconds from its arrival to the bite, and how long before that its mouth opens.
  float attackDelay = 3;
  float attackAnimHeadstart = 0.8f;
  Ref<ParticleEmitter> ps;

  Ref<Animator> anim;
  /// The game time at which it last looked for a shrub.
  float activatedIdleTime = 0;
};

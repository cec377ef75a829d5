#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

class MortarIngredient;
class RigidBody;
class WaterBouancy;

/// A piece in the mortar. The pieces that it breaks into wait, hidden, as its children.
class MortarBreakable : public Component, public ContactListener {
 public:
  /// The pieces that are in play. They may have been destroyed since.
  static inline std::vector<Ref<MortarBreakable>> awakeBreakables;

  static void ClearAwakables();
  static void ToggleAwakeBreakablesLock(bool lockBreakables);

  /// Sets up this piece and those inside it.
  void Init();
  void WakeUp(Vec3 velocity, Vec3 angularVelocity);
  /// Breaks it.
  void WakeUpChildren();
  /// A locked piece has no body and rides along with the station. An unlocked one falls, and floats.
  void ToggleLocked(bool lockBreakables);

  void OnCollisionContact(const Collision& collision, ContactPhase phase) override;

 private:
  void OnHitWater();

  /// Whether the current pour has made its splash.
  static inline bool hasPlayedPfx = false;

  Ref<MortarIngredient> mortar;
  std::vector<Ref<MortarBreakable>> children;
  Ref<RigidBody> rb;
  Ref<WaterBouancy> waterBouancy;
  int hitsToBreak = 0;
  bool didBreak = false;
};

#pragma once

#include "engine/scene/component.h"

class Canvas;
class CapsuleCollider;
class RigidBody;

/// A wand, known by its object's name. That object has a rigid body, a capsule collider, and a
/// WandMagic below it.
class Wand : public Component {
 public:
  enum class WandTier { Starter, Glowing, Fancy };

  void Describe(Fields& fields) override;

  /// Whether the player has it, or could buy it now.
  bool IsUsable() const;

  WandTier tier = WandTier::Starter;
  bool startsUnlocked = false;
  bool purchasable = false;
  int crystalPrice = 0;

  Ref<RigidBody> rb;
  Ref<CapsuleCollider> col;
  /// The capsule's authored radius, which the tray widens so that it is easy to tap.
  float startRadius = 0;
  // The tags that the tray hangs on it.
  Ref<Canvas> lockCanvas;
  Ref<Canvas> newTag;

 private:
  void OnCreate() override;
};

#pragma once

#include "foundation/common/custom_behaviour.h"

class Collider2D;
class ObjectMovementController;
class ShapeTool;

/// Sets up the 2D shape on its object as scenery, an obstacle or a trigger: its colours, its collider and
/// whether it can move. It does so when it is created.
class ObjectControllerBase : public CustomBehaviour {
 public:
  enum class ObjectType { Regular, Obstacle, Trigger };

  void Describe(Fields& fields) override;
  void OnValueChanged() override;

  ObjectType objectType = ObjectType::Regular;
  /// Never for a trigger.
  bool enableMovement = false;

 private:
  void OnCreate() override { OnValueChanged(); }

  void EnsureMovementComponents();
  void EnsureShapeTool();
  void SetUpCollider();

  Ref<ObjectMovementController> movementCtrl;
  Ref<ShapeTool> shapeTool;
  Ref<Collider2D> col;
};

/*
 * Derives the set-up of a shape object from `objectType` and `enableMovement`, on creation and
 * whenever `OnValueChanged` is called. The order of its steps counts: the shape tool is fetched
 * first because the others use it, and the mover is settled before the collider because
 * `SetUpCollider` asks it whether it is falling.
 */
#include "foundation/movement/object_controller_base.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "foundation/common/editor_actions.h"
#include "foundation/movement/object_movement_controller.h"
#include "geometry/shapes/shape_tool.h"
#include "level/content/level_assets.h"

namespace {

constexpr Color kObstacleColor{1, 0, 0, 1};
constexpr float kOutlineThickness = 0.25f;

}  // namespace

void ObjectControllerBase::Describe(Fields& fields) {
  fields.Value("objectType", objectType);
  fields.Value("enableMovement", enableMovement);
}

void ObjectControllerBase::OnValueChanged() {
  // Written back to the field, so a trigger that is later given another type stays without
  // movement until it is enabled again.
  enableMovement = enableMovement && objectType != ObjectType::Trigger;
  shapeTool = Owner()->GetOrAdd<ShapeTool>();
  EnsureMovementComponents();
  EnsureShapeTool();
  SetUpCollider();
}

void ObjectControllerBase::EnsureMovementComponents() {
  if (enableMovement) {
    movementCtrl = Owner()->GetOrAdd<ObjectMovementController>();
    movementCtrl->SetShapeFunc([shape = shapeTool] { return shape->GetShape(); });
    return;
  }
  // Cleared at once, as the destruction below is delayed: `SetUpCollider` then no longer consults
  // the outgoing mover and sets the layer.
  movementCtrl = nullptr;
  EditorActions::DelayedEditorDestroy(Get<ObjectMovementController>());
  EditorActions::DelayedEditorDestroy(Get<RigidBody2D>());
}

void ObjectControllerBase::EnsureShapeTool() {
  const std::shared_ptr<Material>& material = LevelAssets::Instance()->shapeMaterial;
  const Color fill = objectType == ObjectType::Obstacle ? kObstacleColor : kWhite;
  shapeTool->overrideColorUI = true;
  shapeTool->SetTheme(fill, kBlack, material, material, kOutlineThickness, false);
}

void ObjectControllerBase::SetUpCollider() {
  col = shapeTool->GetCollider();
  col->isTrigger = objectType == ObjectType::Trigger;
  // A mover that was created first may be falling already, on a layer of its own.
  if (!movementCtrl || !movementCtrl->IsFalling()) {
    Owner()->SetLayer(Layers::IndexOf(col->isTrigger ? "Trigger" : "Default"));
  }
}

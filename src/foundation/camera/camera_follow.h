#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"
#include "foundation/camera/locked_view.h"

class Camera;

/// Moves and zooms an orthographic camera, through the 2D body on its object, so that a target stays in a
/// chosen part of the screen. The view never reaches left of x = 0. Its damping and its limits come from the
/// game's settings.
class CameraFollow : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  // Later locks act on the result of earlier ones. With a negative fade-in the camera snaps there.

  /// Does nothing without a target. Also puts all locks in order of priority.
  void LockViewOnTarget(float ortho, float duration = -1, float fadeInDuration = -1,
                        float fadeOutDuration = -1, int priority = 0);
  void LockViewAtPosition(Vec2 position, float ortho, float duration = -1, float fadeInDuration = -1,
                          float fadeOutDuration = -1, int priority = 0);
  void ClearAllViewLocks() { lockedViews.clear(); }

  Ref<RigidBody2D> target;
  /// Bodies whose heights are kept in view too, as far as the limits allow.
  std::vector<Ref<RigidBody2D>> altTargets;
  float targetRadius = 3;
  /// Where the area around the target sits, in screens from the middle.
  Vec2 center;
  /// The share of the screen's width and height that the area takes.
  Vec2 targetArea{0.5f};
  /// The top of the view stays below this.
  float ceilingHeight = 400;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Rect FocusArea() const;
  Rect ShapedToScreen(const Rect& focus) const;
  Rect ScreenAround(const Rect& shaped) const;
  void Follow(Vec2& pos, float& ortho);
  void ApplyLocks(Vec2& pos, float& ortho);
  void Snap(Vec2 position, float ortho);

  float orthoDamp = 0.2f;
  float followDampX = 0.2f;
  float followDampY = 0.2f;
  std::vector<LockedView> lockedViews;
  /// The least and the greatest orthographic size.
  Vec2 orthoLimits;
  Ref<Camera> cam;
  Ref<RigidBody2D> rb2d;
  Rect currentScreenArea;
};

#pragma once

#include <string>

#include "engine/physics/ray_hit.h"
#include "foundation/singletons/self_creating.h"

class Camera;

/// Clicks, drags and simple joysticks, in viewport units: from 0 to 1 across the screen. Every call but
/// `Instance` and `Clicked()` makes the manager if need be.
class InputManager : public SelfCreating<InputManager> {
 public:
  static Ref<InputManager> Instance() { return instance; }

  /// In the frame of a press that is not over the UI.
  static bool Clicked();
  /// What that press hit; it has no collider when there is none.
  static RayHit ClickedHit();
  /// Whether it hit that object, or an object of that name, which is then put in `clickedObject`.
  static bool Clicked(Ref<SceneObject> compareObject, Ref<SceneObject>& clickedObject);
  static bool Clicked(const std::string& compareObject, Ref<SceneObject>& clickedObject);

  /// How far the held pointer has moved since the last frame.
  static Vec2 GetDeltaViewPortInput(bool reverseY = false);
  // The two joysticks must be asked every frame, so that they see the press.
  /// How far the held pointer is from where it was pressed.
  static Vec2 GetJoyStickMovement(bool reverseY = false);
  /// From -1 to 1 on each axis, over `maxSize` screen widths. Beyond that its middle trails the pointer.
  static Vec2 GetMoveableJoyStick(float maxSize);

  void CalculateDeltaViewPortInput();

  static inline bool mouseOverUI = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// Empty while the scene has no main camera.
  Ref<Camera> MainCam();
  Vec2 ViewportPointer();

  Ref<Camera> mainCam;
  Vec2 mousePositionLastFrame;
  Vec2 mouseDragDelta;
  Vec2 joyStickMousePos;
  Vec2 moveableJoystickPos;
};

/*
 * Answers questions about clicks, drags and joysticks, mostly through static calls that reach the
 * one instance by Service(). Clicks and joysticks read the pointer at the moment of the call,
 * whereas the drag delta is worked out in OnFrame and only handed out later. Each joystick keeps
 * its own reference position in the instance, set when a call falls in the frame of the press.
 */
#include "foundation/input/input_manager.h"

#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace {

Vec2 Oriented(Vec2 movement, bool reverseY) {
  return {movement.x, reverseY ? -movement.y : movement.y};
}

Ref<SceneObject> ObjectOf(const RayHit& hit) {
  return hit.collider ? hit.collider->Owner() : nullptr;
}

}  // namespace

bool InputManager::Clicked() {
  // A finger lands with no warning, so the answer of the last frame will not do.
  mouseOverUI = Ui::IsPointerOverUi();
  return Input::PointerPressed() && !mouseOverUI;
}

RayHit InputManager::ClickedHit() {
  const Ref<Camera> camera = Service().MainCam();
  if (!camera || !Clicked()) {
    return {};
  }
  return Physics::CastRay(camera->ScreenPointToRay(Input::PointerPosition())).value_or(RayHit{});
}

bool InputManager::Clicked(Ref<SceneObject> compareObject, Ref<SceneObject>& clickedObject) {
  const Ref<SceneObject> object = ObjectOf(ClickedHit());
  // A miss empties clickedObject, whatever the caller had in it. Two empty refs compare equal, but
  // the result is still false.
  clickedObject = object == compareObject ? object : nullptr;
  return static_cast<bool>(clickedObject);
}

bool InputManager::Clicked(const std::string& compareObject, Ref<SceneObject>& clickedObject) {
  const Ref<SceneObject> object = ObjectOf(ClickedHit());
  clickedObject = object && object->Name() == compareObject ? object : nullptr;
  return static_cast<bool>(clickedObject);
}

Vec2 InputManager::GetDeltaViewPortInput(bool reverseY) {
  return Oriented(Service().mouseDragDelta, reverseY);
}

Vec2 InputManager::GetJoyStickMovement(bool reverseY) {
  InputManager& manager = Service();
  const Vec2 pointer = manager.ViewportPointer();
  if (Input::PointerPressed()) {
    manager.joyStickMousePos = pointer;
  }
  return Input::PointerHeld() ? Oriented(pointer - manager.joyStickMousePos, reverseY) : Vec2(0);
}

Vec2 InputManager::GetMoveableJoyStick(float maxSize) {
  InputManager& manager = Service();
  const Vec2 pointer = manager.ViewportPointer();
  Vec2& middle = manager.moveableJoystickPos;
  if (Input::PointerPressed()) {
    middle = pointer;
  }
  // A stick of no size points nowhere, rather than everywhere at once.
  if (!Input::PointerHeld() || maxSize <= 0) {
    return Vec2(0);
  }
  // Scaled so that both axes reach equally far in pixels: a maxSize of 0.1 and an aspect of 2 give
  // 0.1 of the width and 0.2 of the height.
  const Vec2 reach(maxSize, maxSize * Screen::Aspect());
  const Vec2 offset(Clamp(pointer.x - middle.x, -reach.x, reach.x),
                    Clamp(pointer.y - middle.y, -reach.y, reach.y));
  // Within reach this gives the old middle back. With the middle at x 0.2, the pointer at 0.5 and
  // a reach of 0.1, the offset is 0.1, the middle moves to 0.4 and the output is 1.
  middle = pointer - offset;
  return offset / reach;
}

void InputManager::OnCreate() {
  SelfCreating::OnCreate();
  // It may be made in the middle of a press.
  mousePositionLastFrame = ViewportPointer();
  joyStickMousePos = mousePositionLastFrame;
  moveableJoystickPos = mousePositionLastFrame;
}

void InputManager::OnFrame() {
  mouseOverUI = Ui::IsPointerOverUi();
  CalculateDeltaViewPortInput();
}

void InputManager::CalculateDeltaViewPortInput() {
  const Vec2 pointer = ViewportPointer();
  // The frame of the press is left out, since a new touch may land far from the last known
  // position, and that jump is not a drag.
  const bool isDragging = Input::PointerHeld() && !Input::PointerPressed();
  mouseDragDelta = isDragging ? pointer - mousePositionLastFrame : Vec2(0);
  mousePositionLastFrame = pointer;
}

Ref<Camera> InputManager::MainCam() {
  if (!mainCam) {
    mainCam = Camera::Main();
  }
  return mainCam;
}

Vec2 InputManager::ViewportPointer() {
  // The call to MainCam() in the condition fills mainCam before it is used.
  return Input::PointerPosition() / (MainCam() ? mainCam->PixelSize() : Screen::Size());
}

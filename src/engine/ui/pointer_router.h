#pragma once

#include <vector>

#include "engine/ui/pointer_listener.h"

/// Follows one press from down to up, and turns it into calls of the pointer and drag listeners.
class PointerRouter {
 public:
  /// Takes this frame's input.
  void Update();
  /// Whether the pointer went down on the UI in this frame.
  bool PressedUiThisFrame() const;

  /// The nearest object from `hit` upwards that listens to presses.
  static Ref<SceneObject> TapTargetFor(Ref<SceneObject> hit);

 private:
  void Press();
  void Move();
  void Release();
  void BeginDrag();
  void SendPress(void (PointerListener::*hook)(const PointerEvent&), Ref<SceneObject> target) const;
  void SendDrag(void (DragListener::*hook)(const PointerEvent&)) const;

  PointerEvent event;
  bool pressedUi = false;
  bool dragging = false;
  Ref<SceneObject> tapTarget;
  std::vector<Ref<SceneObject>> dragTargets;
};

#pragma once

#include "engine/scene/scene_object.h"

/// The UI as a whole: what lies under the pointer, and its two steps of the frame.
class Ui {
 public:
  /// The object of the frontmost hittable graphic at a pixel, if any.
  static Ref<SceneObject> ObjectAt(Vec2 pixel);
  /// The object that a tap at a pixel would go to, such as a button; empty if none would take it.
  static Ref<SceneObject> TapTargetAt(Vec2 pixel);
  /// Right from the frame of a press on, even when that press has just closed what it hit.
  static bool IsPointerOverUi();

  /// Fits and arranges what is on and below an object at once, rather than at the end of the frame.
  static void LayOutNow(Ref<SceneObject> object);

  // For the frame loop.
  static void DispatchEvents();
  static void LayOut();
};

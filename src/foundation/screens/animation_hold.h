#pragma once

#include <string>

#include "engine/scene/component.h"

/// An object's share of `CanvasController::AnimationCount`: at most one, however often its clips restart.
/// It is a component of its own so that the count goes back when the object is hidden in mid-clip, whatever
/// the screen's own hooks do.
class AnimationHold : public Component {
 public:
  static void Take(Ref<SceneObject> object);
  static void Release(Ref<SceneObject> object);

  /// Reports an animator whose two states would never give the count back.
  static void CheckClips(Ref<SceneObject> object, const std::string& openState, const std::string& closeState,
                         Problems& problems);

 private:
  void OnDisable() override;
  void SetHeld(bool value);

  bool held = false;
};

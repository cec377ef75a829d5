#pragma once

#include "engine/scene/component.h"

class AudioSourceCtrl;

/// A spoon that follows the pointer inside a small square, with no goal to reach.
class FreeStir : public Component {
 public:
  void Describe(Fields& fields) override;

  void StartedStirring() { canStir = true; }
  void StopStirring();
  /// Shows the spoon in place of the old tool.
  void Init();
  void RemoveSpoon();

  Ref<SceneObject> oldStirTool;
  Ref<SceneObject> spoon;
  /// Its local rotation tilts the spoon.
  Ref<SceneObject> spoonRotationOffset;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void MoveSpoonBy(Vec2 pixels);
  void StopSound();
  // Where a stir would start and stop a vibration; it has none.
  void StartStirHaptic() {}
  void StopStirHaptic() {}

  bool audioIsPlaying = false;
  bool canStir = false;
  bool isPressing = false;
  /// The tilt, as Euler angles.
  Vec3 lRot;
  Vec2 lastInput;
  /// The stirring loop's source, while it plays.
  Ref<AudioSourceCtrl> a;
};

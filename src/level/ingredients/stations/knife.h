#pragma once

#include "engine/scene/component.h"

class ParticleEmitter;

/// A blade, whose edge runs from `basePivot` to `tipPivot`.
class Knife : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Slices every SliceObject that the edge passes through, along the upright plane of the blade.
  void AttemptCut();

  Ref<SceneObject> tipPivot;
  Ref<SceneObject> basePivot;
  /// Plays when the edge meets food; may be empty.
  Ref<ParticleEmitter> chopPfx;
};

#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class Material;
class MeshRenderer;

/// Draws its object's mesh once more with a fading material. It removes itself a while after the last
/// flash, or at once when the object is deactivated.
class FlashEffect : public Component {
 public:
  /// A flash that is under way starts again, with the material that it has.
  void StartFlashEffect(const Curve& flashAnimation, std::shared_ptr<Material> flashMaterial,
                        Color flashColor, float duration = 0.5f, bool applyToChildren = false);

  static inline bool verboseLogs = false;

 private:
  void OnDisable() override;

  void AddFlashMaterial(const Material& flashMaterial);
  void RemoveFlashMaterial();
  Routine DoFlash(Curve flashAnimation, Color flashColor, float duration);

  Ref<MeshRenderer> renderer;
  bool flashMatAdded = false;
  std::shared_ptr<Material> tempFlashMat;
};

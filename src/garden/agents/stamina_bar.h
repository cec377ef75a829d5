#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;

/// Shows a Brewlet's stamina: as a bar while it rests, and otherwise as a mood. It starts hidden.
class StaminaBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetProgress(float v, bool isRecharging = false);

 private:
  void OnFirstFrame() override { Owner()->SetActive(false); }

  Ref<Image> fill;
  Ref<SceneObject> fillParent;
  /// For high, middle and low stamina.
  std::vector<Ref<SceneObject>> smilies;
};

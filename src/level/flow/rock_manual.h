#pragma once

#include <memory>

#include "engine/scene/component.h"

class Label;
class Material;

/// A stone tablet whose three lines light up as the groups are done.
class RockManual : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Lights the line of the level's current group.
  void NextStep();

  Color disabledCol;
  Color activeCol;
  Ref<Label> bodyText;
  Ref<Label> colText;
  Ref<Label> featureText;
  std::shared_ptr<Material> deactivatedMaterial;
  std::shared_ptr<Material> activatedMaterial;

 private:
  void OnFirstFrame() override;
};

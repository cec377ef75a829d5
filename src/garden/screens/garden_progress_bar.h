/*
 * Places a world panel over a point: SetWorldPosition adds yOffset along kUp, so callers pass the
 * bare point, without the offset.
 */
#pragma once

#include <string>

#include "garden/screens/world_panel.h"

class Image;
class Label;

/// The bar that floats over a job.
class GardenProgressBar : public WorldPanel {
 public:
  void Describe(Fields& fields) override;

  void Setup(const std::string& title);
  void SetProgress(float progress);
  void SetWorldPosition(Vec3 wp) { Owner()->SetPosition(wp + kUp * yOffset); }

 private:
  Ref<Label> text;
  Ref<Image> fillImage;
  float yOffset = 50;
};

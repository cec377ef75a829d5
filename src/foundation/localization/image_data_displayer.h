#pragma once

#include "foundation/localization/image_data_displayer_base.h"

enum class ImageDataValues { Star };

/// Shows its image, with the sprite that it was authored with.
class ImageDataDisplayer : public ImageDataDisplayerBase<ImageDataValues> {
 public:
  using Values = ImageDataValues;

 private:
  std::shared_ptr<Sprite> GetSprite() override { return GetImage()->GetSprite(); }

  void SetupImageSettings() override {
    if (data == Values::Star) {
      GetImage()->SetEnabled(true);
    }
  }
};

#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class MainProgressDotElement;
class UiRect;

/// Shows where the selected level stands in its group of five.
class MainProgressDots : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Ref<UiRect> group;
  Ref<Image> fill;
  Ref<MainProgressDotElement> dotTemplate;
  std::vector<Ref<MainProgressDotElement>> dots;
};

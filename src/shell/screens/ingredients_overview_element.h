#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class Label;

/// One ingredient in the overview, with a lock over it until it is won.
class IngredientsOverviewElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void Setup(const std::string& ingrName, std::function<void(const std::string&)> onClick);

 private:
  Ref<SceneObject> bg;
  Ref<SceneObject> lockOverlay;
  Ref<Label> text;
};

#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Label;

/// A button of the debug menu.
class DebugButton : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Replaces whatever the button did before.
  void Setup(const std::string& titleText, Action onClick);
  void SetTitle(const std::string& titleText);

 private:
  Ref<Label> title;
  Ref<Button> button;
};

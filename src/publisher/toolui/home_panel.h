#pragma once

#include "engine/scene/component.h"

class Button;

/// Holds the button that opens the debug panel, which only debug builds show.
class HomePanel : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Ref<Button> b_Debug;
};

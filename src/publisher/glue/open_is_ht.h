#pragma once

#include "engine/scene/component.h"

/// Shows the floating ad over its own rectangle, from shortly after it is enabled until it is disabled.
class OpenIsHT : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine OpenSoon();
};

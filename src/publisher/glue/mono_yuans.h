#pragma once

#include "engine/scene/component.h"

/// Shows the bottom native ad for as long as it exists.
class MonoYuans : public Component {
 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
};

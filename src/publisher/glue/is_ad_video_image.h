#pragma once

#include "engine/scene/component.h"

/// Hides its object, a video icon, when the online switch says that such icons are not shown.
class IsAdVideoImage : public Component {
 private:
  void OnFrame() override;
};

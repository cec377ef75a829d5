#pragma once

#include "engine/scene/component.h"

/// Reports the start of loading, and brings up the publisher's tool objects.
class StartUI : public Component {
 private:
  void OnCreate() override;
};

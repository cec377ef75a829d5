#pragma once

#include "engine/scene/component.h"

/// Keeps a blob shadow flat on the table below its parent, and fades it as the parent rises.
class TableShadow : public Component {
 private:
  void OnAfterFrame() override;
};

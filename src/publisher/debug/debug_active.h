#pragma once

#include "engine/scene/component.h"
#include "publisher/glue/call_activity.h"

/// Keeps its object only in debug builds.
class DebugActive : public Component {
 private:
  void OnFirstFrame() override { Owner()->SetActive(ZNTOOL::CallActivity::DebugMenu()); }
};

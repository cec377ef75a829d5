#pragma once

#include "engine/core/log.h"
#include "publisher/glue/rd_tool_time_manager.h"

/// Tries out the network clock's delayed calls. No scene of the game holds it.
class TestDemo : public Component {
 private:
  void OnFirstFrame() override {
    RdToolTimeManager::Instance()->CallBackTimeOne(20, [] { LogInfo("1111111111111"); });
    RdToolTimeManager::Instance()->CallBackTimeOne(4, [] { LogInfo("4444444444444444"); });
  }
};

/*
 * Writes messages in a yellow colour tag, and tests for each one anew whether the development host
 * or the activity's flag allows it.
 */
#include "publisher/glue/game_log.h"

#include "engine/core/log.h"
#include "publisher/glue/activity_flag.h"
#include "publisher/sdk/development_host.h"

bool GameLog::LogEnable() {
  return Zn::DevelopmentHost::IsOn() || ReadActivityFlag("LOGENABLE");
}

void GameLog::Log(const std::string& msg) {
  if (LogEnable()) {
    LogInfo("<color=yellow>" + msg + "</color>");
  }
}

/*
 * Asks the SDK for the switch on the first frame and then every two seconds until the answer is
 * not blank. Until then isSwitch keeps its initial true, so icons are shown meanwhile.
 */
#include "publisher/glue/is_ad_vidieo_manager.h"

#include "engine/core/text.h"
#include "publisher/core/core_manager.h"
#include "publisher/glue/game_log.h"
#include "publisher/sdk/development_host.h"

namespace {

std::string AskForSwitch() {
  // On the development host the fixed "0" ends the asking at once and turns the icons off.
  const std::string answer =
      Zn::DevelopmentHost::IsOn() ? "0" : Zn::CoreManager::Instance()->GetCustomSwitch("vlogo");
  GameLog::Log("是否展示视频图标result：" + answer);
  return answer;
}

}  // namespace

void IsAdVidieoManager::OnCreate() {
  instance = this;
  Owner()->KeepAcrossScenes();
}

void IsAdVidieoManager::OnFirstFrame() {
  StartRoutine(GetSwitch());
}

Routine IsAdVidieoManager::GetSwitch() {
  GameLog::Log("拉取视频图标数据");
  std::string answer = AskForSwitch();
  while (Zn::IsBlank(answer)) {
    co_await Wait::Seconds(2);
    answer = AskForSwitch();
  }
  // Only the exact text "1" turns the icons on; an answer such as "true" turns them off.
  isSwitch = answer == "1";
  GameLog::Log("是否展示视频图标：" + ToText(isSwitch));
}

/*
 * Runs the dialog for leaving the game. Show stops the clock and switches the ads, Hide sets both
 * back, and the buttons either exit or return to play. The buttons are bound in OnFirstFrame and
 * not in Show, so that showing the dialog again adds no second listener.
 */
#include "publisher/toolui/exit_panel.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "publisher/pay/tool_manager.h"
#include "publisher/toolui/guide/guide_panel.h"
#include "publisher/toolui/zn_ui_manager.h"

namespace ZNTOOL {

void ExitPanel::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Value("ButExit", ButExit);
  fields.Value("ButContinue", ButContinue);
  fields.Value("ButClose", ButClose);
}

void ExitPanel::Show(const Json& /*data*/) {
  UIBase::Show({});
  SetAdsForDialog(true);
  Clock::SetTimeScale(0);
}

void ExitPanel::Hide() {
  UIBase::Hide();
  SetAdsForDialog(false);
  // The scale comes back as 1, whatever it was before Show.
  Clock::SetTimeScale(1);
}

void ExitPanel::OnFirstFrame() {
  ButExit->clicked.Add([] {
    LogInfo("退出游戏");
    Zn::ToolManager::Instance()->ApplicationExit();
  });
  ButContinue->clicked.Add(WhileAlive([this] { Stay("继续游戏"); }));
  ButClose->clicked.Add(WhileAlive([this] { Stay("关闭退出界面"); }));
}

void ExitPanel::Stay(const char* logText) {
  LogInfo(logText);
  // Staying has to clear the manager's quit flag as well as hide the panel; both buttons that stay
  // come through here.
  ZnUIManager::Inst()->SetIsQuit(false);
  Hide();
}

void ExitPanel::SetAdsForDialog(bool shown) {
  // When the same object also carries a GuidePanel, the ads are left as they are.
  if (!Get<GuidePanel>()) {
    YuansHTPanel::Instance()->SetYuans(shown);
    YuansHTPanel::Instance()->SetHTState(!shown);
  }
}

}  // namespace ZNTOOL

/*
 * Shows the debug button only if CallActivity reports a debug menu, and has its click open the
 * debug panel through ZnUIManager.
 */
#include "publisher/toolui/home_panel.h"

#include "engine/ui/button.h"
#include "publisher/debug/debug_panel.h"
#include "publisher/glue/call_activity.h"
#include "publisher/toolui/zn_ui_manager.h"

void HomePanel::Describe(Fields& fields) {
  fields.Value("b_Debug", b_Debug);
}

void HomePanel::OnFirstFrame() {
  b_Debug->Owner()->SetActive(ZNTOOL::CallActivity::DebugMenu());
  b_Debug->clicked.Add([] { ZNTOOL::ZnUIManager::Inst()->Show<DebugPanel>(); });
}

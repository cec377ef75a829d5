/*
 * Tells TJ that loading has begun, then starts the tool objects.
 */
#include "shell/startup/start_ui.h"

#include "publisher/glue/tj.h"
#include "shell/startup/loading_ui_panel.h"

void StartUI::OnCreate() {
  TJ::App_loading_show();
  ZNTOOL::LoadingUIPanel::StartZnTool();
}

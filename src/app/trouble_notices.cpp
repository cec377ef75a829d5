#include "app/trouble_notices.h"

#include <iostream>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/screens/canvas_controller.h"
#include "publisher/toolui/hint_panel.h"

TroubleNotices::TroubleNotices() {
  flushListener = Preferences::FlushFailed().Add([this] {
    Tell("the game could not be saved in " + Files::DataFolder() + "; is the disk full or read-only?",
         "保存失败：磁盘已满或无法写入");
  });
}

TroubleNotices::~TroubleNotices() {
  Preferences::FlushFailed().Remove(flushListener);
}

void TroubleNotices::Tell(const std::string& line, const std::string& toast) {
  if (printed.insert(line).second) {
    LogError(line);
    std::cerr << "brewlets: " << line << '\n';
  }
  pendingToast = toast;
}

void TroubleNotices::ShowPending() {
  if (!pendingToast.empty() && CanvasController::ExistingInstance()) {
    HintPanel::Instance()->Show(std::exchange(pendingToast, ""));
  }
}

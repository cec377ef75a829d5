#include "app/trouble_notices.h"

#include <iostream>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "foundation/screens/canvas_controller.h"
#include "publisher/toolui/hint_panel.h"

TroubleNotices::TroubleNotices() {
  flushListener = Preferences::FlushFailed().Add([this](const std::string& failure) {
    Tell("the game could not be saved: " + failure, "保存失败：无法写入存档");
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

/*
 * Turns failure events from Preferences, and direct calls to Tell, into a log line, a terminal
 * line and a toast that waits in pendingToast until ShowPending finds a canvas.
 */
#include "app/trouble_notices.h"

#include <iostream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "foundation/screens/canvas_controller.h"
#include "publisher/toolui/hint_panel.h"

TroubleNotices::TroubleNotices() {
  flushListener = Preferences::FlushFailed().Add([this](const std::string& failure) {
    Tell("the game could not be saved: " + failure, "保存失败：无法写入存档");
  });
  keptAsideListener = Preferences::KeptAside().Add([this](const std::string& key) {
    TellOfDamage("part of the save could not be read, and is kept under " + key);
  });
}

TroubleNotices::~TroubleNotices() {
  // Both listeners hold this object's address, so they must go before it does.
  Preferences::FlushFailed().Remove(flushListener);
  Preferences::KeptAside().Remove(keptAsideListener);
}

void TroubleNotices::TellOfDamage(const std::string& line) {
  if (!std::exchange(toldOfDamage, true)) {
    Tell(line, "部分存档无法读取，已保留其余进度");
  }
}

void TroubleNotices::Tell(const std::string& line, const std::string& toast) {
  // A repeated line is printed once, but its toast is still queued.
  if (printed.insert(line).second) {
    LogError(line);
    std::cerr << "brewlets: " << line << '\n';
  }
  // Two failed saves before a toast is shown leave one text, not two.
  if (!Contains(pendingToast, toast)) {
    pendingToast += (pendingToast.empty() ? "" : "\n") + toast;
  }
}

void TroubleNotices::ShowPending() {
  if (!pendingToast.empty() && CanvasController::ExistingInstance()) {
    HintPanel::Instance()->Show(std::exchange(pendingToast, ""));
  }
}

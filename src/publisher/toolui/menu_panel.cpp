/*
 * Runs a one-second countdown on opening until state is set, and refreshes the booster each time.
 */
#include "publisher/toolui/menu_panel.h"

#include "publisher/glue/rd_tool_time_manager.h"

void MenuPanel::Describe(Fields& fields) {
  fields.Value("WingetBoosterVip", WingetBoosterVip);
}

void MenuPanel::OnEnable() {
  if (!state) {
    // Keeps two countdowns from running at once.
    StopAllRoutines();
    StartRoutine(SetHTSoon());
  }
  WingetBoosterVip->SetActive(RdToolTimeManager::hasDetectDateTime());
}

void MenuPanel::OnDisable() {
  disState = true;
}

Routine MenuPanel::SetHTSoon() {
  co_await Wait::Seconds(1);
  SetHT();
}

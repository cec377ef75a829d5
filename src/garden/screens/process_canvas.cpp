/*
 * Switches between three pivots, one for each state. Each Show method first calls Hide and then
 * switches on its own pivot, so two are not shown together. The countdown redraws itself every
 * frame, while the progress bar moves only when SetProgress is called.
 */
#include "garden/screens/process_canvas.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garden/grid/garden_clock.h"

void ProcessCanvas::Describe(Fields& fields) {
  fields.Value("progressBarPivot", progressBarPivot);
  fields.Value("progressBarFill", progressBarFill);
  fields.Value("progressText", progressText);
  fields.Value("tapToCollectPivot", tapToCollectPivot);
  fields.Value("tapToCollectText", tapToCollectText);
  fields.Value("tapToCollectRewardImage", tapToCollectRewardImage);
  fields.Value("countdownPivot", countdownPivot);
  fields.Value("countdownText", countdownText);
}

void ProcessCanvas::Hide() {
  progressBarPivot->SetActive(false);
  tapToCollectPivot->SetActive(false);
  countdownPivot->SetActive(false);
}

void ProcessCanvas::ShowProgressBar(const std::string& text) {
  Hide();
  progressBarPivot->SetActive(true);
  progressText->SetText(text);
  // A bar that was shown before would otherwise start with its last fill.
  SetProgress(0);
}

void ProcessCanvas::SetProgress(float progress) {
  progressBarFill->SetFillAmount(progress);
}

void ProcessCanvas::ShowTapToCollect() {
  Hide();
  tapToCollectPivot->SetActive(true);
  tapToCollectText->SetText("领取");
}

void ProcessCanvas::ShowCountDown(int64_t end, double wholeSeconds) {
  Hide();
  countdownPivot->SetActive(true);
  countdownEndTime = end;
  countdownSeconds = wholeSeconds;
}

void ProcessCanvas::OnFrame() {
  // The pivot's active flag is the only sign that a countdown runs: Hide leaves the end time as it
  // was.
  if (countdownPivot->IsActive()) {
    GardenClock::SettleEnd(countdownEndTime, countdownSeconds);
    countdownText->SetText("Ready again in:\n" + GardenClock::Countdown(countdownEndTime));
  }
}

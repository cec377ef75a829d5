#pragma once

#include <cstdint>
#include <string>

#include "garden/screens/world_panel.h"

class Image;
class Label;

/// The state of something that yields again and again. It shows one of three things: the progress of the
/// work, a prompt to collect, or the time until it can start anew.
class ProcessCanvas : public WorldPanel {
 public:
  void Describe(Fields& fields) override;

  virtual void Hide();
  void ShowProgressBar(const std::string& text);
  void SetProgress(float progress);
  void ShowTapToCollect();
  /// Of a wait that lasts that long as a whole.
  void ShowCountDown(int64_t end, double wholeSeconds);

 private:
  void OnFrame() override;

  Ref<SceneObject> progressBarPivot;
  Ref<Image> progressBarFill;
  Ref<Label> progressText;
  Ref<SceneObject> tapToCollectPivot;
  Ref<Label> tapToCollectText;
  Ref<Image> tapToCollectRewardImage;
  Ref<SceneObject> countdownPivot;
  Ref<Label> countdownText;

  int64_t countdownEndTime = 0;
  double countdownSeconds = 0;
};

/// The prompt over a ripe mana tree.
class GardenManaTreeCanvas : public ProcessCanvas {};

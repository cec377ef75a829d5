#pragma once

#include "garden/screens/process_canvas.h"

/// The state of a building's slot or, while it is being built, the offer of a video.
class GardenBuildingCanvas : public ProcessCanvas {
 public:
  void Describe(Fields& fields) override;

  void Hide() override;
  void ShowSkipExecute(bool state);

 private:
  Ref<SceneObject> rvSkip;
};

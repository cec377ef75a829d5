#pragma once

#include "engine/scene/component.h"

class Label;

/// Shows the frames of the last second, in debug builds.
class FPS : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Label> FpsText;
  float time = 0;
  int frameCount = 0;
};

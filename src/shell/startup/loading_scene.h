#pragma once

#include "engine/scene/component.h"

class Label;
class Slider;

/// The loading screen: it shows a percentage while the game's scene loads, and then adds the scene "UI".
class LoadingScene : public Component {
 public:
  void Describe(Fields& fields) override;

  /// By position in the list of scenes.
  void loadScene(int sceneIndex);

 private:
  static constexpr float minProgress = 0.05f;

  void OnFirstFrame() override;
  Routine Load(int sceneIndex);
  void Show(float value, int percentage);

  Ref<Slider> progress;
  Ref<Label> progressText;
};

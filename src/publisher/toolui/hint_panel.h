#pragma once

#include <string>

#include "publisher/toolui/mono_singleton.h"

class Label;
class SizeFitter;

/// A toast: one text over everything else for two seconds of real time. A new one replaces the last.
class HintPanel : public ZNTOOL::MonoSingleton<HintPanel> {
 public:
  void Show(const std::string& s);
  /// Hides the toast after that many seconds.
  Routine SetTime(float time);

 private:
  void BuildOverlay();

  Ref<SceneObject> ImageBackground;
  Ref<Label> text;
  Ref<SizeFitter> ImageTer;
  Ref<SizeFitter> TextTer;
};

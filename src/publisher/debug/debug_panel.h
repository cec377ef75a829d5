#pragma once

#include "publisher/toolui/ui_base.h"

class TextInput;
class Toggle;

/// The tool layer's debug panel. Its switch makes every video reward at once.
class DebugPanel : public ZNTOOL::UIBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Ref<Toggle> adToggle;
  // These four have no effect in this game, and may be left unset.
  Ref<TextInput> goldField;
  Ref<TextInput> NextLevel;
  Ref<TextInput> expField;
  Ref<Button> btnFps;
};

#pragma once

#include "engine/scene/component.h"

class Button;
class CanvasGroup;

namespace ZNTOOL {

/// The base of the tool layer's panels, which ZnUIManager shows and hides by their class.
class UIBase : public Component {
 public:
  void Describe(Fields& fields) override;

  /// What `data` means is up to the panel; null for none.
  virtual void Show(const Json& data);
  virtual void Hide();
  /// A tap on the panel that none of its controls took.
  virtual void BgClick() {}

  /// Whether it is shown.
  bool isEnable() const { return _isEnable; }
  Ref<CanvasGroup> canvasGroup();

  /// For authoring: these change only what is seen.
  void EditorShow() { SetVisible(true); }
  void EditorHide() { SetVisible(false); }

  /// While set, Show and Hide do nothing.
  bool isReturn = false;

 private:
  void SetVisible(bool visible);
  void SetShown(bool shown);

  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> bgBut;
  bool _isEnable = false;
};

}  // namespace ZNTOOL

#include "publisher/toolui/ui_base.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace ZNTOOL {

void UIBase::Describe(Fields& fields) {
  fields.Value("bgBut", bgBut);
  fields.Value("isReturn", isReturn);
  fields.Message("Hide", &UIBase::Hide);
}

void UIBase::Show(const Json& /*data*/) {
  if (isReturn) {
    return;
  }
  if (!bgBut) {
    bgBut = Owner()->GetOrAdd<Button>();
    bgBut->clicked.Add(WhileAlive([this] { BgClick(); }));
  }
  SetShown(true);
}

void UIBase::Hide() {
  if (!isReturn) {
    SetShown(false);
  }
}

Ref<CanvasGroup> UIBase::canvasGroup() {
  if (!_canvasGroup) {
    // Made when the panel's template has none, as most have not: every show and hide goes through it.
    _canvasGroup = Owner()->GetOrAdd<CanvasGroup>();
  }
  return _canvasGroup;
}

void UIBase::SetVisible(bool visible) {
  canvasGroup()->alpha = visible ? 1 : 0;
  Owner()->SetActive(visible);
}

void UIBase::SetShown(bool shown) {
  SetVisible(shown);
  canvasGroup()->interactable = shown;
  canvasGroup()->blocksPointer = shown;
  _isEnable = shown;
}

}  // namespace ZNTOOL

#pragma once

#include "publisher/toolui/ui_base.h"

namespace ZNTOOL {

/// Lets an author look at the tool panel on the same object without running its logic.
class EditorSetPanel : public Component {
 public:
  void Show() { Get<UIBase>()->EditorShow(); }
  void Hide() { Get<UIBase>()->EditorHide(); }
};

}  // namespace ZNTOOL

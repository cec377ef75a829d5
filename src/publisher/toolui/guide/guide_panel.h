#pragma once

#include "publisher/toolui/ui_base.h"

class Label;
class UiRect;

namespace ZNTOOL {

/// Spotlights one rectangle under a title. Its data is the number of a GuideType.
class GuidePanel : public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(const Json& data) override;
  void Hide() override;

 private:
  Ref<Label> titleText;
  /// The hole in the dim.
  Ref<UiRect> Guide;
  /// What is lifted above the dim.
  Ref<UiRect> GuideContent;
};

}  // namespace ZNTOOL

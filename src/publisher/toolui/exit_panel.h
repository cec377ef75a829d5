#pragma once

#include "publisher/toolui/ui_base.h"

namespace ZNTOOL {

/// Asks whether to leave the game, which stands still meanwhile.
class ExitPanel : public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(const Json& data) override;
  void Hide() override;

 private:
  void OnFirstFrame() override;

  void Stay(const char* logText);
  /// Swaps the floating ad for the native one, or back.
  void SetAdsForDialog(bool shown);

  Ref<Button> ButExit;
  Ref<Button> ButContinue;
  Ref<Button> ButClose;
};

}  // namespace ZNTOOL

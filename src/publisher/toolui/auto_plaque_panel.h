#pragma once

#include "publisher/toolui/ui_base.h"

namespace ZNTOOL {

/// The garden's timed offer: an interstitial, and then a minute of faster work for a video.
class AutoPlaquePanel : public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(const Json& data) override;
  void Hide() override;
  void ShowAd();

 private:
  Routine PlayInterstitial();
  void OnVideoEnded(bool success);
  void Unbind();

  Ref<Button> ShowAdBtn;
  Ref<Button> CloseBtn;
  EventToken showAdListener{};
  EventToken closeListener{};
};

}  // namespace ZNTOOL

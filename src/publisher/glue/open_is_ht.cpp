/*
 * Opens the floating ad 1.5 seconds after the component is enabled and closes it on disabling.
 * Both use the same position name, so the close reaches the ad that was opened.
 */
#include "publisher/glue/open_is_ht.h"

#include "engine/ui/ui_rect.h"
#include "publisher/ads/ad_manager.h"
#include "publisher/glue/yuans_ht_panel.h"

using Zn::ADManager;
using ZNTOOL::YuansHTPanel;

void OpenIsHT::OnEnable() {
  StartRoutine(OpenSoon());
}

void OpenIsHT::OnDisable() {
  if (const Ref<ADManager> ads = ADManager::ExistingInstance()) {
    ads->CloseAd(YuansHTPanel::kFloatingPosition);
  }
}

Routine OpenIsHT::OpenSoon() {
  co_await Wait::Seconds(1.5f);
  ADManager::Instance()->OpenYsAdWhenReady(Get<UiRect>(), YuansHTPanel::kFloatingPosition);
}

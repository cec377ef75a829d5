/*
 * Opens and closes two ads through the ad manager, each under its own position name and at an
 * anchor picked from this panel's lists. The native ad follows a plain flag, while the floating ad
 * follows a count of hide requests.
 */
#include "publisher/glue/yuans_ht_panel.h"

#include "engine/core/log.h"
#include "engine/ui/ui_rect.h"
#include "publisher/ads/ad_manager.h"
#include "publisher/glue/ad_manager.h"

namespace ZNTOOL {

void YuansHTPanel::Describe(Fields& fields) {
  fields.Value("Yuans", Yuans);
  fields.Value("Ht", Ht);
  fields.Value("htType", htType);
}

void YuansHTPanel::Check(Problems& problems) {
  // The enum values serve as indices into these lists, so each value needs its anchor.
  if (Yuans.size() != EnumEntries<YUANSTYPE>().size() || Ht.size() != EnumEntries<HTTYPE>().size()) {
    problems.Report("Yuans needs four anchors and Ht two");
  }
}

void YuansHTPanel::OnCreate() {
  instance = this;
}

void YuansHTPanel::SetYuans(bool state, YUANSTYPE type) {
  // A repeated request stops here, so opening again with another anchor does not move an open ad.
  if (yuansState == state) {
    return;
  }
  yuansState = state;
  LogError(std::string(AdManager::AdLog) + (state ? "打开原生广告" : "关闭原生广告"));
  const Ref<Zn::ADManager> ads = Zn::ADManager::Instance();
  if (!ads) {
    return;
  }
  const std::string position = EnumName(ADNAME::load_msg);
  if (state) {
    ads->OpenYsAd(Yuans.at(static_cast<size_t>(type)), position);
  } else {
    ads->CloseAd(position);
  }
}

void YuansHTPanel::SetHTState(bool value) {
  if (!value) {
    ++htNumber;
  } else if (htNumber > 0) {
    --htNumber;
  }
  // The count starts at 1. One true brings it to 0 and opens the ad; two falses then make 2, and a
  // single true leaves 1, still closed.
  SetHT(htNumber == 0);
}

void YuansHTPanel::SetHT(bool state, int /*htState*/) {
  const Ref<Zn::ADManager> ads = instance ? Zn::ADManager::Instance() : nullptr;
  if (!ads) {
    return;
  }
  if (state) {
    ads->OpenYsAdWhenReady(Ht.at(static_cast<size_t>(htType)), kFloatingPosition);
  } else {
    ads->CloseAd(kFloatingPosition);
  }
}

}  // namespace ZNTOOL

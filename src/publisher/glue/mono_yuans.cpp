/*
 * Switches the panel's ad on at the first frame and off on destruction, when the panel itself may
 * already be gone.
 */
#include "publisher/glue/mono_yuans.h"

#include "publisher/glue/yuans_ht_panel.h"

using ZNTOOL::YuansHTPanel;

void MonoYuans::OnFirstFrame() {
  YuansHTPanel::Instance()->SetYuans(true);
}

void MonoYuans::OnDestroy() {
  if (const Ref<YuansHTPanel> panel = YuansHTPanel::Instance()) {
    panel->SetYuans(false);
  }
}

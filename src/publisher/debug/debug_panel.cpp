/*
 * Ties the panel's switch to the AdVideo setting of CallActivity.
 */
#include "publisher/debug/debug_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "publisher/glue/call_activity.h"

void DebugPanel::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Value("adToggle", adToggle);
  fields.Value("goldField", goldField);
  fields.Value("NextLevel", NextLevel);
  fields.Value("expField", expField);
  fields.Value("btnFps", btnFps);
}

void DebugPanel::OnFirstFrame() {
  // Set before the listener is added, so that showing the stored value does not write it back.
  adToggle->SetOn(ZNTOOL::CallActivity::AdVideo());
  adToggle->changed.Add(ZNTOOL::CallActivity::SetAdVideo);
}

/*
 * Runs an endless routine that waits for the garden, shows the offer panel and waits until it is
 * closed. IsPlaque and IsPlaqueTime are read again in each round, so other code steers the loop by
 * setting them. Every call of ShowPlaque starts one more loop.
 */
#include "publisher/glue/auto_plaque_manager.h"

#include "foundation/screens/canvas_controller.h"
#include "garden/screens/ui_garden.h"
#include "publisher/toolui/auto_plaque_panel.h"
#include "publisher/toolui/zn_ui_manager.h"

namespace ZNTOOL {
namespace {

bool IsGardenPanelActive() {
  const Ref<UI_Garden> garden = CanvasController::GetPanel<UI_Garden>();
  return garden && garden->Owner()->IsActiveInHierarchy();
}

}  // namespace

void AutoPlaqueManager::ShowPlaque() {
  StartRoutine(SetAutoPlaque());
}

Routine AutoPlaqueManager::SetAutoPlaque() {
  while (true) {
    co_await Wait::RealSeconds(1);
    if (!IsPlaque) {
      continue;
    }
    co_await Wait::RealSeconds(static_cast<float>(IsPlaqueTime));
    // The garden may have closed during the wait. The offer is then held back until its panel is
    // active again.
    while (!IsGardenPanelActive()) {
      co_await Wait::NextFrame();
    }
    const Ref<UIBase> offer = ZnUIManager::Inst()->Show<AutoPlaquePanel>();
    // The period counts from the closing of the offer: with 40 seconds, the next one comes 1 + 40
    // = 41 seconds later at the earliest.
    while (offer && offer->isEnable()) {
      co_await Wait::NextFrame();
    }
  }
}

}  // namespace ZNTOOL

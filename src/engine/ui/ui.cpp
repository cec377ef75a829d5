/*
 * Ties the UI's parts together for the frame loop and for code that asks what is under the
 * pointer. One router, shared by DispatchEvents and IsPointerOverUi, handles the events, while
 * layout runs as a fixed series of passes.
 */
#include "engine/ui/ui.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/size_fitter.h"

namespace {

PointerRouter router;

}  // namespace

Ref<SceneObject> Ui::ObjectAt(Vec2 pixel) {
  for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
    // A canvas that takes no pointer is passed over, so one behind it can be hit.
    if (const Ref<SceneObject> hit = canvas->TakesPointer() ? HitCanvas(*canvas, pixel) : nullptr) {
      return hit;
    }
  }
  return nullptr;
}

Ref<SceneObject> Ui::TapTargetAt(Vec2 pixel) {
  return PointerRouter::TapTargetFor(ObjectAt(pixel));
}

bool Ui::IsPointerOverUi() {
  return router.PressedUiThisFrame() || ObjectAt(Input::PointerPosition());
}

void Ui::LayOutNow(Ref<SceneObject> object) {
  // The same order as in LayOut: sizes, then arrangement, then positions. Here Place also brings
  // the ancestors in line, which PlaceAll does not need to.
  for (const Ref<SizeFitter>& fitter : object->GetAllInChildren<SizeFitter>()) {
    fitter->Fit();
  }
  for (const Ref<Layout>& layout : object->GetAllInChildren<Layout>()) {
    layout->Arrange();
  }
  for (const Ref<UiRect>& rect : object->GetAllInChildren<UiRect>()) {
    rect->Place();
  }
}

void Ui::DispatchEvents() {
  RunGuarded("Ui", [] { router.Update(); });
}

void Ui::LayOut() {
  Canvas::FitAll();
  SizeFitter::FitAll();
  Layout::ArrangeAll();
  UiRect::PlaceAll();
  // Comes last, when the rectangles are in place.
  KeepClear::ArrangeAll();
}

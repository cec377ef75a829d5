/*
 * Turns an enum value into its name and looks for an object of that name in the list of its kind,
 * so object names and enum names must agree apart from case. Opening activates the object, and its
 * own `OnEnable` then starts the animation. Closing hands the callback to the element, which comes
 * back through the `CloseAll` methods to hide its kind. The animation and loading counts are
 * static, and each change of a count refreshes the object that it shows or hides.
 */
#include "foundation/screens/canvas_controller_base.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/screens/canvas_controller.h"
#include "foundation/screens/ui_element_base.h"
#include "foundation/screens/ui_generic_alert.h"
#include "publisher/glue/call_activity.h"

namespace {

using Elements = std::vector<Ref<SceneObject>>;

// This is width divided by height: 1080 by 1920 gives 0.5625 and is not narrow, while 1080 by 2340
// gives 0.46 and is.
constexpr float kNarrowAspect = 0.54f;

void ShowIfPresent(Ref<SceneObject> object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

void HideAll(const Elements& elements) {
  for (const Ref<SceneObject>& element : elements) {
    ShowIfPresent(element, false);
  }
}

// Empty entries are skipped, the first match wins when two objects share a name, and null means
// that there was no match.
Ref<SceneObject> FindElement(const Elements& elements, const std::string& name) {
  for (const Ref<SceneObject>& element : elements) {
    if (element && EqualsIgnoreCase(element->Name(), name)) {
      return element;
    }
  }
  return nullptr;
}

// The kind is hidden before the lookup, so an unknown name logs an error and leaves nothing of
// that kind shown. An element that was already open is switched off and on again, and so opens
// anew.
void OpenElement(const Elements& elements, const std::string& name, const std::string& missingText) {
  HideAll(elements);
  const Ref<SceneObject> element = FindElement(elements, name);
  if (!element) {
    LogError(missingText + name);
    return;
  }
  // An element that was being hidden may have shown another.
  HideAll(elements);
  element->SetActive(true);
}

// A name that matches nothing counts as closed: the callback runs at once and nothing is logged.
// An active element must carry a `UI_ElementBase`, which takes over the callback.
void CloseElement(const Elements& elements, const std::string& name, Action onClosed) {
  const Ref<SceneObject> element = FindElement(elements, name);
  if (element && element->IsActive()) {
    element->Get<UI_ElementBase>()->Close(std::move(onClosed));
  } else {
    CallIfSet(onClosed);
  }
}

// A negative count is logged and becomes 0. If -1 were kept, the next increment would give 0 and
// the blocker or indicator would stay hidden while something still needed it.
int CheckedCount(int value, std::string_view negativeText) {
  if (value < 0) {
    LogError(negativeText);
  }
  return std::max(0, value);
}

}  // namespace

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::Describe(Fields& fields) {
  fields.Value("panels", panels);
  fields.Value("popups", popups);
  fields.Value("overlays", overlays);
  fields.Value("alert", alert);
  fields.Value("loading", loading);
  fields.Value("interactionBlocker", interactionBlocker);
  fields.Value("CanvasCamera", CanvasCamera);
  fields.Value("canvas", canvas);
  fields.Value("narrowViewScaler", narrowViewScaler);
  fields.Value("DebugMenu", DebugMenu);
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::OnCreate() {
  SingletonCreate<T>::OnCreate();
  // A second controller stops here, before it can hide popups or reset the shared counts.
  if (!this->IsInstance()) {
    return;
  }
  // Only the popups and the alert are hidden at the start; panels and overlays keep the state they
  // were authored with.
  CloseAllPopups();
  if (alert) {
    alert->Owner()->SetActive(false);
  }
  // The counts belong to the class and outlive a controller, so a new one has to start them from
  // zero.
  SetAnimationCount(0);
  SetLoadingCount(0);
  if (canvas) {
    canvas->SetMode(CanvasMode::Camera);
  }
  if (DebugMenu) {
    DebugMenu->SetActive(ZNTOOL::CallActivity::DebugMenu());
  }
}

// The type of the argument picks the overload and with it the list: `Panels::Main` searches
// `panels` for "Main" and leaves popups and overlays as they are.
template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::Open(Y panel) {
  OpenElement(T::Instance()->panels, EnumName(panel), "No panel with name: ");
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::Open(U popup) {
  OpenElement(T::Instance()->popups, EnumName(popup), "No Popup with name: ");
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::Open(W overlay) {
  OpenElement(T::Instance()->overlays, EnumName(overlay), "No Overlay with name: ");
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::ClosePanel(Y panel, Action onCloseCompleteAction) {
  CloseElement(T::Instance()->panels, EnumName(panel), std::move(onCloseCompleteAction));
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::ClosePopup(U popup, Action onCloseCompleteAction) {
  CloseElement(T::Instance()->popups, EnumName(popup), std::move(onCloseCompleteAction));
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::CloseOverlay(W overlay, Action onCloseCompleteAction) {
  CloseElement(T::Instance()->overlays, EnumName(overlay), std::move(onCloseCompleteAction));
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::CloseAllPanels() {
  HideAll(panels);
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::CloseAllPopups() {
  HideAll(popups);
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::CloseAllOverlays() {
  HideAll(overlays);
}

// Elements give their counts back while the game shuts down, so the two setters never make a controller.

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::SetAnimationCount(int value) {
  // The count is stored even when there is no controller to show it.
  animationCount = CheckedCount(value, "Negative animationCount!");
  if (const Ref<T> controller = T::ExistingInstance()) {
    ShowIfPresent(controller->interactionBlocker, animationCount > 0);
  }
}

template <class T, class Y, class U, class W>
void CanvasControllerBase<T, Y, U, W>::SetLoadingCount(int value) {
  loadingCount = CheckedCount(value, "Negative loadingCount!");
  if (const Ref<T> controller = T::ExistingInstance()) {
    ShowIfPresent(controller->loading, loadingCount > 0);
  }
}

template <class T, class Y, class U, class W>
bool CanvasControllerBase<T, Y, U, W>::NarrowAspectLayout() {
  // With no camera on the canvas, the main camera is fetched anew on each call and replaces the
  // stored one. Otherwise a stored camera is kept.
  if (!canvas->GetCamera()) {
    CanvasCamera = Camera::Main();
  } else if (!CanvasCamera) {
    // Content does not link the camera; the one that renders the canvas is the one to ask.
    CanvasCamera = canvas->GetCamera();
  }
  return CanvasCamera->Aspect() < kNarrowAspect;
}

// The member functions are defined in this source file, so other files can link to them only
// through this instantiation. A controller with other enums needs a line of its own here.
template class CanvasControllerBase<CanvasController, CanvasPanels, CanvasPopups, CanvasOverlays>;

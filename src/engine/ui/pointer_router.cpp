/*
 * Follows one press through Press, Move and Release, which share the event, the tap target and the
 * drag targets. The targets are chosen when the pointer goes down and kept until it is released,
 * when the router resets itself. Listeners are looked up again for each call, so a component that
 * stops running in between gets no more of them.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/lists.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace {

/// How far the pointer moves before a press is a drag, in screen heights.
constexpr float kDragThreshold = 0.008f;

template <class Listener>
std::vector<Listener*> ListenersOn(Ref<SceneObject> object) {
  std::vector<Listener*> listeners;
  if (object) {
    for (const Ref<Component>& component : object->GetAll<Component>()) {
      // The listener classes are not components themselves, so only a dynamic cast can get from
      // one to the other.
      auto* listener = dynamic_cast<Listener*>(component.Pointer());
      if (listener && component->IsRunning()) {
        listeners.push_back(listener);
      }
    }
  }
  return listeners;
}

void TurnWheel() {
  const Ref<SceneObject> hit = Ui::ObjectAt(Input::PointerPosition());
  if (const Ref<ScrollView> view = hit ? hit->GetInParent<ScrollView>() : nullptr) {
    view->Turn(Input::WheelNotches());
  }
}

}  // namespace

void PointerRouter::Update() {
  if (Input::PointerPressed()) {
    Press();
  } else if (Input::PointerHeld()) {
    Move();
  } else if (Input::PointerReleased()) {
    // The last movement counts before the release: it can still begin a drag, and so prevent a
    // click.
    Move();
    Release();
  }
  if (Input::WheelNotches() != 0) {
    TurnWheel();
  }
}

bool PointerRouter::PressedUiThisFrame() const {
  // pressedUi stays set for the whole press, so the input narrows it to the first frame.
  return pressedUi && Input::PointerPressed();
}

Ref<SceneObject> PointerRouter::TapTargetFor(Ref<SceneObject> hit) {
  while (hit && ListenersOn<PointerListener>(hit).empty()) {
    hit = hit->Parent();
  }
  return hit;
}

void PointerRouter::Press() {
  const Vec2 position = Input::PointerPosition();
  event = {position, {}, position, Ui::ObjectAt(position)};
  pressedUi = static_cast<bool>(event.pressed);
  tapTarget = TapTargetFor(event.pressed);
  for (Ref<SceneObject> object = event.pressed; object; object = object->Parent()) {
    if (!ListenersOn<DragListener>(object).empty()) {
      dragTargets.push_back(object);
    }
  }
  SendPress(&PointerListener::OnPointerDown, tapTarget);
}

void PointerRouter::Move() {
  const Vec2 position = Input::PointerPosition();
  event.delta = position - event.position;
  event.position = position;
  if (!dragging && !dragTargets.empty() &&
      Distance(position, event.pressPosition) > kDragThreshold * Screen::Size().y) {
    // On a screen 1000 pixels high, a press becomes a drag after more than 8 pixels.
    BeginDrag();
  }
  if (dragging && event.delta != Vec2(0)) {
    SendDrag(&DragListener::OnDrag);
  }
}

void PointerRouter::BeginDrag() {
  dragging = true;
  // A target that also takes the drag keeps its press until the release. Any other is let go now,
  // and cleared so that Release sends it neither a second OnPointerUp nor a click.
  if (!Contains(dragTargets, tapTarget)) {
    SendPress(&PointerListener::OnPointerUp, std::exchange(tapTarget, nullptr));
  }
  SendDrag(&DragListener::OnDragBegin);
}

void PointerRouter::Release() {
  SendPress(&PointerListener::OnPointerUp, tapTarget);
  if (dragging) {
    SendDrag(&DragListener::OnDragEnd);
  } else if (tapTarget && Ui::TapTargetAt(event.position) == tapTarget) {
    SendPress(&PointerListener::OnPointerClick, tapTarget);
  }
  *this = {};
}

void PointerRouter::SendPress(void (PointerListener::*hook)(const PointerEvent&),
                              Ref<SceneObject> target) const {
  // A null target has no listeners, so its name is never asked for.
  for (PointerListener* listener : ListenersOn<PointerListener>(target)) {
    RunGuarded(target->Name(), [&] { (listener->*hook)(event); });
  }
}

void PointerRouter::SendDrag(void (DragListener::*hook)(const PointerEvent&)) const {
  for (const Ref<SceneObject>& target : dragTargets) {
    for (DragListener* listener : ListenersOn<DragListener>(target)) {
      RunGuarded(target->Name(), [&] { (listener->*hook)(event); });
    }
  }
}

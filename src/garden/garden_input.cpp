/*
 * Turns touches into one gesture at a time, held in inputState. Each frame UpdateInput picks a
 * handler by the number of fingers, and the handler acts on the state or moves it on. A press
 * decides between carrying a Brewlet, touching a point of interest and dragging the ground; a
 * touch that moves too far becomes a drag, and a second finger turns a drag into a pinch. Lifting
 * the fingers carries out the tap or drops the Brewlet. The physics step moves the held Brewlet,
 * or looks for a new building while no gesture runs.
 */
#include "garden/garden_input.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/input/ray_cast_util.h"
#include "foundation/screens/canvas_controller.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/buildings/garden_building.h"
#include "garden/garden_controller.h"
#include "garden/poi/hidden_building.h"
#include "garden/screens/ui_garden.h"
#include "garden/tap_command.h"

namespace {

// In seconds.
constexpr float kLockAfterFocus = 0.5f;
constexpr float kBetweenFocuses = 2;
constexpr float kBottomEdgeDelay = 0.5f;

/// How far a finger may move in a tap, as a share of the screen's height.
constexpr float kTapSlack = 0.025f;
constexpr float kTapRayLength = 999;
constexpr float kDragFactor = 2;
constexpr float kPinchFactor = 25;

// From the middle of the view, whose edges are 0.5 away.
constexpr float kEdge = 0.4f;
constexpr float kEdgeRamp = 0.35f;
constexpr float kBottomEdge = 0.2f;
constexpr float kEdgeScrollSpeed = 10;

float ScreenHeight() {
  return static_cast<float>(Screen::Height());
}

/// This frame's movement for a pointer that is `offset` from the middle of the view.
float EdgeScroll(float offset, float rampStart) {
  // The ramp takes a tenth of the view to reach full speed: from 0.35, an offset of 0.4 gives half
  // speed and 0.45 all of it. The sign keeps the direction.
  return Clamp01((std::abs(offset) - rampStart) * 10) * Sign(offset) * kEdgeScrollSpeed * Clock::DeltaTime();
}

bool IsAnyPopupOpen() {
  return std::ranges::any_of(CanvasController::Instance()->popups,
                             [](const Ref<SceneObject>& popup) { return popup->IsActive(); });
}

}  // namespace

// Forgets the Brewlet without putting it down, so one that stays in the garden must go through
// Drop first.
void GardenInput::Reset() {
  inputState = InputState::None;
  touchedPOI = nullptr;
  grabbedBrewlet = nullptr;
}

void GardenInput::UpdateInput() {
  if (garden.view.SecondsSinceFocus() < kLockAfterFocus) {
    // A Brewlet in hand is put down: the gesture that held it is over, and it would stay busy for good.
    Drop();
    Reset();
  } else if (Input::TouchCount() >= 2) {
    OnTwoFingers();
  } else if (Input::TouchCount() > 0 || Input::PointerHeld() || Input::PointerReleased()) {
    // The frame of the release still comes here, so OnNoFinger acts on a tap or a drop only
    // afterwards.
    OnOneFinger();
  } else {
    OnNoFinger();
  }
}

void GardenInput::UpdateInputFixed() {
  if (inputState == InputState::MoveBrewlet && grabbedBrewlet) {
    CarryBrewlet();
  } else if (inputState == InputState::None) {
    FocusOnNewBuilding();
  }
}

void GardenInput::OnTwoFingers() {
  switch (inputState) {
    case InputState::None:
    case InputState::Drag:
      StartPinch();
      break;
    case InputState::Pinch:
      UpdateDrag(PinchMiddle());
      UpdatePinch();
      break;
    case InputState::MoveBrewlet:
      UpdateDragBrewletScreenEdge();
      break;
    // A second finger leaves a pending tap as it is; a pinch can start only from None or Drag.
    case InputState::TouchPOI:
      break;
  }
}

void GardenInput::OnOneFinger() {
  const Vec2 pointer = Input::PointerPosition();
  switch (inputState) {
    case InputState::None:
      Press();
      break;
    case InputState::Drag:
      UpdateDrag(pointer);
      break;
    case InputState::MoveBrewlet:
      UpdateDragBrewletScreenEdge();
      break;
    case InputState::TouchPOI:
      if (Distance(pointer, inputStartPos) > kTapSlack * ScreenHeight()) {
        StartDrag(pointer);
      }
      break;
    case InputState::Pinch:
      // Anchors the drag anew at the finger that stayed, since lastMousePos belongs to the middle
      // of the two.
      StartDrag(pointer);
      break;
  }
}

void GardenInput::OnNoFinger() {
  // A tap that sent a Brewlet is handled again in the next frame, and so fills all of a building's slots.
  if (inputState == InputState::TouchPOI && touchedPOI && RunTapCommand(garden, touchedPOI)) {
    return;
  }
  Drop();
  Reset();
}

void GardenInput::Press() {
  if (!RayCastUtil::IsMouseDown()) {
    return;
  }
  inputStartPos = Input::PointerPosition();
  const std::optional<RayHit> hit =
      Physics::CastRay(RayCastUtil::PointerRay(), kTapRayLength, LayerMask::Of({"Garden"}));
  if (const Ref<GardenBrewlet> brewlet = hit ? hit->collider->Get<GardenBrewlet>() : nullptr) {
    Grab(brewlet);
    return;
  }
  touchedPOI = hit ? POIOf(hit->collider) : nullptr;
  if (touchedPOI) {
    touchedPOI = OwnerIfOfKind(touchedPOI,
                               {CellType::Shrub, CellType::Building, CellType::ManaTree, CellType::Portal});
    inputState = InputState::TouchPOI;
  } else {
    StartDrag(inputStartPos);
  }
}

Ref<GardenPOI> GardenInput::POIOf(Ref<Collider> collider) {
  if (const Ref<GardenPOI> poi = collider->Get<GardenPOI>()) {
    return poi;
  }
  const Ref<HiddenBuilding> plot = collider->Owner()->GetInParent<HiddenBuilding>();
  return plot ? plot->CellOf(collider) : nullptr;
}

std::optional<Vec3> GardenInput::GetDragPos(Vec2 pixel) const {
  const Ray ray = garden.view.Cam()->ScreenPointToRay(pixel);
  // There is no distance when the ray misses the ground plane, as when it points above the
  // horizon. StartDrag and UpdateDrag then keep the last point, so the view is not moved.
  const std::optional<float> distance = Plane::Through(garden.Owner()->Position(), kUp).Raycast(ray);
  return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void GardenInput::StartDrag(Vec2 pixel) {
  inputState = InputState::Drag;
  lastMousePos = GetDragPos(pixel).value_or(lastMousePos);
}

void GardenInput::UpdateDrag(Vec2 pixel) {
  const Vec3 point = GetDragPos(pixel).value_or(lastMousePos);
  // The view moves against the finger: a ground point going from x = 3 to x = 2 pans by +2.
  garden.view.Pan((lastMousePos - point) * kDragFactor);
  lastMousePos = point;
}

void GardenInput::StartPinch() {
  // The order matters. The distance is set first so that UpdatePinch zooms by 0, UpdatePinch fills
  // the positions that PinchMiddle averages, and the state comes last because StartDrag sets it to
  // Drag.
  pinchLastDist = Distance(Input::Touches()[0].position, Input::Touches()[1].position);
  UpdatePinch();
  StartDrag(PinchMiddle());
  inputState = InputState::Pinch;
}

void GardenInput::UpdatePinch() {
  pinchCurrent = {Input::Touches()[0].position, Input::Touches()[1].position};
  const float distance = Distance(pinchCurrent[0], pinchCurrent[1]);
  // Dividing by the height makes the zoom independent of the resolution. At the default
  // sensitivity, fingers that part by a tenth of the height give 2 * 25 * -0.1 = -5.
  garden.view.Zoom(zoomSensitivity * kPinchFactor * (pinchLastDist - distance) / ScreenHeight());
  pinchLastDist = distance;
}

void GardenInput::Grab(Ref<GardenBrewlet> brewlet) {
  downTime = 0;
  inputState = InputState::MoveBrewlet;
  grabbedBrewlet = brewlet;
  brewlet->SetBusy();
}

void GardenInput::CarryBrewlet() {
  if (Vec3 point; RayCastUtil::PlaneRaycast(RayCastUtil::PointerRay(), plane, point)) {
    grabbedBrewlet->DragTo(point);
  }
  const Ref<UI_Garden> screen = UI_Garden::Panel();
  if (screen && screen->IsOverBar(Input::PointerPosition())) {
    garden.RemoveBrewlet(grabbedBrewlet);
    screen->AddMissingBrewlets();
    // The Brewlet has been taken out of the garden, so it is forgotten here and not dropped.
    Reset();
  }
}

void GardenInput::UpdateDragBrewletScreenEdge() {
  const Vec2 offset = garden.view.Cam()->ScreenToViewportPoint(Input::PointerPosition()) - 0.5f;
  Vec3 movement;
  if (std::abs(offset.x) > kEdge) {
    movement.x = EdgeScroll(offset.x, kEdgeRamp);
  }
  if (offset.y > kEdge) {
    movement.z = EdgeScroll(offset.y, kEdgeRamp);
  }
  // The bottom waits, so that a Brewlet can be carried back to the creature bar.
  downTime = offset.y < -kBottomEdge ? downTime + Clock::DeltaTime() : 0;
  // Once the wait is over the ramp starts at 0.2, so an offset of -0.25 scrolls at half speed.
  // Leaving the strip sets the count back to 0.
  if (downTime > kBottomEdgeDelay) {
    movement.z = EdgeScroll(offset.y, kBottomEdge);
  }
  garden.view.Pan(movement);
}

void GardenInput::Drop() {
  if (grabbedBrewlet) {
    // The field is emptied before DropBrewlet runs, so the same Brewlet cannot be dropped twice.
    std::exchange(grabbedBrewlet, nullptr)->DropBrewlet();
    ZNTOOL::AudioManager::OpenAudio(AudioType::explore_place);
    LogError("放置");
  }
}

void GardenInput::FocusOnNewBuilding() {
  const Ref<GardenBuilding> building = GardenBuilding::NextToFocusOn();
  // While one of these conditions fails, the building stays on the list for a later step; it is
  // taken off only once the view has been sent to it.
  if (building && garden.view.SecondsSinceFocus() > kBetweenFocuses && !IsAnyPopupOpen()) {
    garden.FocusOnPosition(building->CenterPosition());
    GardenBuilding::RemoveFromFocusList(building);
  }
}

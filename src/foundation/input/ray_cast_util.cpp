/*
 * Casts rays from a camera through the pointer onto planes and colliders, and tracks how far a
 * press is dragged. The casts are static and keep nothing between calls. The drag lives in the
 * instance: OnFrame starts it through BeginPress, updates lastMouse and mouseDelta while the
 * pointer is held, and clears it afterwards.
 */
#include "foundation/input/ray_cast_util.h"

#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kReach = 999;

Ray RayThrough(Vec2 pixel, Ref<Camera> cam) {
  return (cam ? cam : Camera::Main())->ScreenPointToRay(pixel);
}

}  // namespace

bool RayCastUtil::IsOverUI() {
  return Ui::IsPointerOverUi();
}

bool RayCastUtil::IsMouseDown() {
  return Input::PointerPressed() && !IsOverUI();
}

bool RayCastUtil::IsMouseHold() {
  return Input::PointerHeld();
}

Ray RayCastUtil::PointerRay(Ref<Camera> cam) {
  return RayThrough(Input::PointerPosition(), cam);
}

bool RayCastUtil::YPlaneRaycast(const Ray& r, float y, Vec3& hit) {
  const Plane yPlane = Plane::Through({0, y, 0}, kUp);
  return PlaneRaycast(r, yPlane, hit);
}

bool RayCastUtil::YPlaneRaycast(const Ray& r, Vec3& hit) {
  return PlaneRaycast(r, yZeroPlane, hit);
}

bool RayCastUtil::ZPlaneRaycast(const Ray& r, Vec3& hit) {
  return PlaneRaycast(r, zZeroPlane, hit);
}

bool RayCastUtil::PlaneRaycast(const Ray& r, const Plane& plane, Vec3& hit) {
  const std::optional<float> distance = plane.Raycast(r);
  // A miss overwrites hit as well, so a caller that wants to keep its last point must go by the
  // returned bool.
  hit = distance ? r.PointAt(*distance) : Vec3(0);
  return distance.has_value();
}

bool RayCastUtil::GetScreenToWorldPosition(Vec2 screenPosition, Vec3& hit, Ref<Camera> cam, const Plane& p) {
  return PlaneRaycast(RayThrough(screenPosition, cam), p, hit);
}

Ref<SceneObject> RayCastUtil::GetClickedOnObject(LayerMask lm, Ref<Camera> cam) {
  // Neither a press nor the UI is checked here: this tells what is under the pointer at any time,
  // up to kReach away.
  const std::optional<RayHit> hit = Physics::CastRay(PointerRay(cam), kReach, lm);
  return hit ? hit->collider->Owner() : nullptr;
}

Ref<SceneObject> RayCastUtil::GetClickedOnObject(Ref<Camera> cam) {
  return GetClickedOnObject(LayerMask::All(), cam);
}

Ref<SceneObject> RayCastUtil::ClickedTag(std::string_view tag, LayerMask lm, Ref<Camera> cam) {
  const Ref<SceneObject> object = GetClickedOnObject(lm, cam);
  // Only the nearest object counts, so one without the tag hides a tagged one behind it.
  return object && object->Tag() == tag ? object : nullptr;
}

Ref<SceneObject> RayCastUtil::ClickedTag(std::string_view tag, Ref<Camera> cam) {
  return ClickedTag(tag, LayerMask::All(), cam);
}

Ref<SceneObject> RayCastUtil::ClickedAnyTag(std::string_view tag, LayerMask lm, Ref<Camera> cam) {
  for (const RayHit& hit : Physics::CastRayAll(PointerRay(cam), kReach, lm)) {
    if (hit.collider->Owner()->Tag() == tag) {
      return hit.collider->Owner();
    }
  }
  return nullptr;
}

Ref<SceneObject> RayCastUtil::ClickedAnyTag(std::string_view tag, Ref<Camera> cam) {
  return ClickedAnyTag(tag, LayerMask::All(), cam);
}

Vec2 RayCastUtil::MouseDelta() {
  return Instance()->mouseDelta;
}

Vec2 RayCastUtil::MouseDeltaViewport() {
  return MouseDelta() / Screen::Size();
}

Vec2 RayCastUtil::MouseDeltaViewportUniform() {
  // Dividing both axes by the height keeps the direction of the drag: on a 1920 by 1080 screen,
  // 108 pixels give 0.1 either way.
  return MouseDelta() / Screen::Size().y;
}

void RayCastUtil::OnCreate() {
  SingletonCreate::OnCreate();
  // Made in the middle of a press, it joins that press from the current position, so the way
  // covered before is not counted.
  if (IsMouseHold() && !IsOverUI()) {
    BeginPress();
  }
}

void RayCastUtil::OnFrame() {
  if (IsMouseDown()) {
    BeginPress();
  } else if (isPressing && IsMouseHold()) {
    mouseDelta = Input::PointerPosition() - lastMouse;
    lastMouse = Input::PointerPosition();
  } else {
    mouseDelta = Vec2(0);
    // A press that has ended is forgotten. Otherwise the next one, begun over the UI, would count as a drag
    // from where the last one let go, and jump by the whole way between them.
    isPressing = false;
  }
}

void RayCastUtil::BeginPress() {
  lastMouse = Input::PointerPosition();
  isPressing = true;
}

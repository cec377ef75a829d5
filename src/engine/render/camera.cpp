/*
 * Turns a camera's settings and its object's pose into the view that is rendered, and converts
 * points between world, viewport and pixels. Cameras enter a shared set when enabled and leave it
 * when disabled, and the lookups of running cameras read that set. The projection and the
 * conversions take their size from the same span and aspect, which are worked out afresh on each
 * call, so a changed setting or target counts at once.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/running_set.h"

namespace {

constexpr float kAuthoredAspect = 9.0f / 16;

RunningSet<Camera> cameras;

}  // namespace

void Camera::Describe(Fields& fields) {
  fields.Value("isMain", isMain);
  fields.Value("order", order);
  fields.Value("layers", layers);
  fields.Value("fieldOfView", fieldOfView);
  fields.Value("orthographic", orthographic);
  fields.Value("orthographicSize", orthographicSize);
  fields.Value("keepWidth", keepWidth);
  fields.Value("nearClip", nearClip);
  fields.Value("farClip", farClip);
  fields.Value("clear", clear);
  fields.Value("clearColor", clearColor);
  fields.Value("background", background);
  fields.Value("studioLight", studioLight);
  fields.Value("outlineScale", outlineScale);
  fields.Value("antialiasing", antialiasing);
}

void Camera::OnEnable() {
  cameras.Add(this);
}

void Camera::OnDisable() {
  cameras.Remove(this);
}

Ref<Camera> Camera::Main() {
  // If several are marked, the first in the set wins.
  const auto found = std::ranges::find_if(cameras.Members(), &Camera::isMain);
  return found != cameras.Members().end() ? *found : nullptr;
}

std::vector<Camera*> Camera::Running() {
  // Sorts a copy, so the set keeps its own order, which also decides between cameras of equal
  // `order`.
  std::vector<Camera*> sorted = cameras.Members();
  std::ranges::stable_sort(sorted, {}, &Camera::order);
  return sorted;
}

Vec2 Camera::PixelSize() const {
  return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

float Camera::Span() const {
  const float authored = 2 * (orthographic ? orthographicSize : std::tan(Radians(fieldOfView) / 2));
  return keepWidth ? authored * std::max(kAuthoredAspect / Aspect(), 1.0f) : authored;
}

View Camera::GetView() const {
  const SceneObject& object = *Owner();
  View view{.camera = this,
            .position = object.Position(),
            .right = object.Right(),
            .up = object.Up(),
            .forward = object.Forward(),
            .size = PixelSize(),
            .orthographic = orthographic,
            .span = Span(),
            .outlineScale = outlineScale};
  // A frustum is given by its extents on the near plane, so the span at distance 1 is multiplied
  // by the near distance. An orthographic box is equally wide at every depth.
  const Vec2 half = Vec2(Aspect(), 1) * (view.span / 2) * (orthographic ? 1 : nearClip);
  const Mat4 projection = orthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                              : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  // The inverse of the camera's pose: the world is first moved so that the camera is at the
  // origin, then turned. The object's scale is left out, so it cannot stretch the picture.
  view.viewProjection =
      projection * glm::translate(Compose(Vec3(0), Inverse(object.Rotation()), Vec3(1)), -view.position);
  return view;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  // Before normalising, z is 1, the distance at which the span is measured. At 30 degrees the
  // middle of the top edge gives (0, 0.268, 1).
  const Vec3 direction =
      orthographic ? kForward : Normalized(Vec3((point - 0.5f) * Vec2(Aspect(), 1) * Span(), 1));
  return {ViewportToWorldPoint(Vec3(point, nearClip)), Owner()->TransformDirection(direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return GetView().WorldToPixel(point);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  // Dividing z by 1 keeps it a distance.
  return WorldToScreenPoint(point) / Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  // In perspective the offset grows with depth, so at z = 0 every point lands on the camera
  // itself.
  const Vec2 across = (Vec2(point) - 0.5f) * Vec2(Aspect(), 1) * Span() * (orthographic ? 1 : point.z);
  return Owner()->Position() + Owner()->TransformDirection(Vec3(across, point.z));
}

void Camera::Render() const {
  Renderer::DrawIntoTarget(*this);
}

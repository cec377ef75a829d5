/*
 * Each canvas adds itself to a shared set while it is enabled, and `FitAll` and `FrontToBack` work
 * from that set. Only a root is fitted and drawn; an inner canvas is reached through its root's
 * walk. The modes differ mainly in the camera that `ViewCamera` gives, and the pose, the pointer
 * rays and the sorting follow from it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/running_set.h"
#include "engine/ui/canvas_walk.h"

namespace {

RunningSet<Canvas> runningCanvases;

/// Where the rays into the overlay start: in front of anything that it shows.
constexpr float kOverlayNear = -5000;

}  // namespace

void Canvas::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Value("mode", mode);
  fields.Value("camera", camera);
  fields.Value("distance", distance);
  fields.Value("referenceSize", referenceSize);
  fields.Value("facesCamera", facesCamera);
  fields.Value("takesPointerInWorld", takesPointerInWorld);
}

void Canvas::SetMode(CanvasMode value) {
  mode = value;
  Fit();
}

void Canvas::SetCamera(Ref<Camera> value) {
  camera = value;
  Fit();
}

void Canvas::SetReferenceSize(Vec2 value) {
  referenceSize = value;
  Fit();
}

float Canvas::ScaleFactor() const {
  // The smaller ratio wins, so that neither side is cut off: 1080 by 2520 pixels over 1080 by 1920
  // gives the lesser of 1 and 1.3125, so 1.
  const Vec2 ratio = Screen::Size() / referenceSize;
  return std::min(ratio.x, ratio.y);
}

UiRect& Canvas::GetRect() {
  return *Owner()->GetOrAdd<UiRect>();
}

Ref<Canvas> Canvas::Root() {
  const Ref<SceneObject> parent = Owner()->Parent();
  const Ref<Canvas> outer = parent ? parent->GetInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : this;
}

std::optional<Ray> Canvas::RayThrough(Vec2 pixel) const {
  if (IsOverlay()) {
    // `FillScreen` lays an overlay out with one world unit to the pixel, so the pixel itself is
    // where the ray starts.
    return Ray{{pixel, kOverlayNear}, kForward};
  }
  const Ref<Camera> viewer = ViewCamera();
  return viewer ? std::optional(viewer->ScreenPointToRay(pixel)) : std::nullopt;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const Ref<Camera> viewer = ViewCamera();
  return Vec2(viewer ? viewer->WorldToScreenPoint(point) : point);
}

void Canvas::Fit() {
  if (!IsRoot()) {
    return;
  }
  if (mode != CanvasMode::World) {
    FillScreen();
  } else if (const Ref<Camera> viewer = facesCamera ? ViewCamera() : nullptr) {
    // Only the rotation follows the camera; the position and size stay as they were set.
    Owner()->SetRotation(viewer->Owner()->Rotation());
  }
}

std::vector<Ref<Canvas>> Canvas::FrontToBack() {
  std::vector<Ref<Canvas>> roots(runningCanvases.Members().begin(), runningCanvases.Members().end());
  std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas->IsRoot(); });
  const auto nearness = [](const Ref<Canvas>& canvas) {
    const Ref<Camera> viewer = canvas->ViewCamera();
    const float depth = viewer ? viewer->WorldToScreenPoint(canvas->Owner()->Position()).z : 0;
    // In drawing order: overlays after the rest, then by camera order, sorting order and nearness.
    // Depths of 20 and 5 become -20 and -5, so the nearer comes later, and the reversal below puts
    // it first.
    return std::tuple(canvas->IsOverlay(), viewer ? viewer->order : 0, canvas->sortingOrder, -depth);
  };
  std::ranges::stable_sort(roots, {}, nearness);
  std::ranges::reverse(roots);
  return roots;
}

void Canvas::FitAll() {
  runningCanvases.ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::Draw(DrawList& list) {
  // One inside another is drawn by its root.
  if (IsRoot()) {
    DrawCanvas(*this, list);
  }
}

bool Canvas::IsOverlay() const {
  return mode == CanvasMode::Overlay || (mode == CanvasMode::Camera && !camera);
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
  return mode == CanvasMode::World ? Drawable::IsSeenBy(viewer) : !IsOverlay() && camera == &viewer;
}

void Canvas::OnEnable() {
  runningCanvases.Add(this);
  Fit();
}

void Canvas::OnDisable() {
  runningCanvases.Remove(this);
}

bool Canvas::IsRoot() const {
  const Ref<SceneObject> parent = Owner()->Parent();
  return !parent || !parent->GetInParent<Canvas>();
}

Ref<Camera> Canvas::ViewCamera() const {
  if (IsOverlay()) {
    return nullptr;
  }
  // Only a world canvas gets as far as the main camera, since one in camera mode without a camera
  // counts as an overlay.
  return camera ? camera : Camera::Main();
}

void Canvas::FillScreen() {
  const Vec2 middle = Screen::Size() / 2.0f;
  Vec3 position(middle, 0);
  Quat rotation;
  float scale = ScaleFactor();
  // Past this test `camera` is set: world canvases do not come here, and camera mode without one
  // is an overlay.
  if (!IsOverlay()) {
    position = camera->ScreenToWorldPoint({middle, distance});
    rotation = camera->Owner()->Rotation();
    // World units to the pixel on the canvas's plane, from the middle of the screen to its lower
    // edge: 5 units over 960 pixels is about 0.0052.
    scale *= Distance(position, camera->ScreenToWorldPoint({middle.x, 0, distance})) / middle.y;
  }
  GetRect().SetSize(Screen::Size() / ScaleFactor());
  SceneObject& object = *Owner();
  // Setting a pose, even to the same, has the whole tree's poses worked out again.
  if (object.Position() != position || object.Rotation() != rotation || object.LocalScale().x != scale) {
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetLocalScale(Vec3(scale));
  }
}

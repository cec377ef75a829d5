#include "garden/garden_camera.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "foundation/camera/camera_positions.h"
#include "garden/grid/garden_grid.h"
#include "garden/screens/garden_ui_scaler.h"

namespace {

constexpr float kNearest = 5;
constexpr float kFarthest = 40;
constexpr float kStartDistance = 18;
const Vec3 kStartTarget(3, 0, 2);

// The share of the way that is made in each frame.
constexpr float kOffsetEasing = 0.2f;
constexpr float kTargetEasing = 0.05f;
constexpr float kNoticeableZoom = 0.0001f;
/// Of the distance to the ground: about a tenth of a pixel through the garden's lens.
constexpr float kSettledShare = 0.0001f;

/// Easing alone would creep on for seconds, and a view that moves at all has every still thing joined and
/// sorted anew for drawing; so what is nearly there arrives.
Vec3 Eased(Vec3 from, Vec3 to, float share, float settled) {
  const Vec3 eased = from + (to - from) * share;
  return Length(to - eased) < settled ? to : eased;
}

}  // namespace

GardenCamera::Lens GardenCamera::Lens::Of(const Camera& camera) {
  return {camera.fieldOfView, camera.outlineScale, camera.nearClip};
}

void GardenCamera::Lens::FitTo(Camera& camera) const {
  camera.fieldOfView = fieldOfView;
  camera.outlineScale = outlineScale;
  camera.nearClip = nearClip;
}

void GardenCamera::Open(Ref<Camera> lens) {
  CameraPositions::ForcePosition(CameraPositions::CameraPosition::Garden);
  cam = Camera::Main();
  ownLens = Lens::Of(*cam);
  if (lens) {
    Lens::Of(*lens).FitTo(*cam);
  }

  const bool hasSavedPose = grid.hasCameraPos && Normalized(grid.cameraOffset) != Vec3(0);
  if (!hasSavedPose) {
    grid.hasCameraPos = true;
    grid.cameraPos = grid.worldOffset + kStartTarget;
    grid.cameraOffset = -cam->Owner()->Forward() * kStartDistance;
  }
  wantedCamPos = Vec3(grid.cameraPos.x, grid.worldOffset.y, grid.cameraPos.z);
  if (hasSavedPose) {
    ClampCameraWantedPositionStrict();
  }
  // Of the saved offset only the length can have changed in play; a damaged one keeps the view on the garden.
  wantedCamOffset = -cam->Owner()->Forward() * Clamp(Length(grid.cameraOffset), kNearest, kFarthest);
  camPos = wantedCamPos;
  camOffset = wantedCamOffset;
  currentZoom = Length(wantedCamOffset);
  cam->Owner()->SetPosition(camPos + camOffset);
  GardenUIScaler::OnGUIScaled.Raise(CurrentZoomNormalized());
}

void GardenCamera::Close() {
  if (cam) {
    ownLens.FitTo(*cam);
  }
}

void GardenCamera::Step() {
  wantedCamOffset = Normalized(wantedCamOffset) * currentZoom;
  const float oldDistance = Length(camOffset);
  const float settled = kSettledShare * currentZoom;
  camOffset = Eased(camOffset, wantedCamOffset, kOffsetEasing, settled);
  if (std::abs(Length(camOffset) - oldDistance) > kNoticeableZoom) {
    GardenUIScaler::OnGUIScaled.Raise(CurrentZoomNormalized());
  }
  camPos = Eased(camPos, wantedCamPos, kTargetEasing, settled);
  cam->Owner()->SetPosition(camPos + camOffset);

  grid.cameraPos = wantedCamPos;
  grid.cameraOffset = wantedCamOffset;
}

void GardenCamera::FocusOnPosition(Vec3 position) {
  lastFocusTime = Clock::Time();
  wantedCamPos = position;
}

float GardenCamera::SecondsSinceFocus() const {
  return Clock::Time() - lastFocusTime;
}

void GardenCamera::Pan(Vec3 movement) {
  wantedCamPos += Vec3(movement.x, 0, movement.z);
  ClampCameraWantedPosition();
}

void GardenCamera::Zoom(float distance) {
  currentZoom = Clamp(currentZoom + distance, kNearest, kFarthest);
  ClampCameraWantedPosition();
}

float GardenCamera::CurrentZoomNormalized() const {
  return InverseLerp(kNearest, kFarthest, Length(camOffset));
}

void GardenCamera::ClampCameraWantedPosition() {
  ClampBetween({-2, -1}, {grid.width + 1, grid.height});
}

void GardenCamera::ClampCameraWantedPositionStrict() {
  ClampBetween({0, 0}, grid.GridMax());
}

void GardenCamera::ClampBetween(Vec2Int lowCell, Vec2Int highCell) {
  const Vec3 low = grid.GridPosToWorld(lowCell);
  const Vec3 high = grid.GridPosToWorld(highCell);
  wantedCamPos.x = Clamp(wantedCamPos.x, low.x, high.x);
  wantedCamPos.z = Clamp(wantedCamPos.z, low.z, high.z);
}

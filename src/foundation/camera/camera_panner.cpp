/*
 * Copies an anchor camera's position, rotation and zoom onto the camera on this object, either at
 * once or as a glide shaped by `curve`. Both ways look up the anchor by its position and write
 * through the same blend. Both also record the position asked for, and that record decides whether
 * a later glide has anything to do.
 */
#include "foundation/camera/camera_panner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/routines/routine_helper.h"

namespace {

/// What a camera takes over from an anchor.
struct Shot {
  static Shot Of(const Camera& camera) {
    return {camera.Owner()->Position(), camera.Owner()->Rotation(), camera.orthographicSize,
            camera.fieldOfView};
  }

  Vec3 position;
  Quat rotation;
  float orthographicSize;
  float fieldOfView;
};

// The camera being moved decides which zoom value is written; the projection of the anchor plays
// no part.
void Blend(Camera& camera, const Shot& from, const Shot& to, float t) {
  camera.Owner()->SetPosition(Lerp(from.position, to.position, t));
  camera.Owner()->SetRotation(Lerp(from.rotation, to.rotation, t));
  if (camera.orthographic) {
    camera.orthographicSize = Lerp(from.orthographicSize, to.orthographicSize, t);
  } else {
    camera.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t);
  }
}

}  // namespace

void CameraPanner::CameraData::Describe(Fields& fields) {
  fields.Value("cameraPosition", cameraPosition);
  fields.Value("cam", cam);
  fields.Value("transitionDuration", transitionDuration);
}

void CameraPanner::Describe(Fields& fields) {
  fields.Value("cameraPositions", cameraPositions);
  fields.Value("curve", curve);
  fields.Value("currentCameraPosition", currentCameraPosition);
}

const CameraPanner::CameraData* CameraPanner::FindData(CameraPosition position) const {
  // Of two records for the same position, the first is used.
  const auto found = std::ranges::find(cameraPositions, position, &CameraData::cameraPosition);
  return found == cameraPositions.end() ? nullptr : &*found;
}

void CameraPanner::SnapToCameraPosition(CameraPosition newPosition) {
  const CameraData* data = FindData(newPosition);
  if (data && data->cam) {
    currentCameraPosition = newPosition;
    const Shot shot = Shot::Of(*data->cam);
    Blend(*Get<Camera>(), shot, shot, 1);
  }
}

void CameraPanner::LerpToCameraPosition(CameraPosition newPosition, Action onComplete) {
  if (newPosition == currentCameraPosition) {
    CallIfSet(onComplete);
    return;
  }
  const CameraData* data = FindData(newPosition);
  // A request that fails here leaves the current position and any running glide as they were, and
  // does not call `onComplete`.
  if (!data || !data->cam) {
    LogError((data ? "CameraPosition is not setup! " : "CameraPosition missing camera! ") +
             EnumName(newPosition));
    return;
  }
  // The old glide must end first, or two routines would write the same pose.
  RoutineHelper::StopRoutine(activeCameraLerp);
  currentCameraPosition = newPosition;
  const Ref<Camera> cam = Get<Camera>();
  // The start is captured once, but the anchor is read again at each step, so the glide ends on an
  // anchor that moves meanwhile. Both refs are tested because either camera may go before the
  // glide is over.
  const auto glide = [cam, anchor = data->cam, from = Shot::Of(*cam)](float t) {
    if (cam && anchor) {
      Blend(*cam, from, Shot::Of(*anchor), t);
    }
  };
  activeCameraLerp = RoutineHelper::Lerp(data->transitionDuration, curve, glide, std::move(onComplete));
}

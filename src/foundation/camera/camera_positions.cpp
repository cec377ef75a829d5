/*
 * Takes the main camera's object to the position and rotation of an anchor camera, leaving the
 * zoom alone. The static calls pass through the scene's instance to a snap or a glide, and both
 * find their anchor in `cams`. They share `currentPosition`, the position last asked for, and
 * `cameraLerp`, which holds the one glide that may run at a time.
 */
#include "foundation/camera/camera_positions.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "foundation/routines/routine_helper.h"

void CameraPositions::CamData::Describe(Fields& fields) {
  fields.Value("position", position);
  fields.Value("cam", cam);
}

void CameraPositions::Describe(Fields& fields) {
  fields.Value("cams", cams);
  fields.Value("defaultLerpCurve", defaultLerpCurve);
}

void CameraPositions::OnCreate() {
  SingletonScene::OnCreate();
  cam = Camera::Main();
}

void CameraPositions::Check(Problems& problems) {
  for (const CameraPosition position : EnumValues<CameraPosition>()) {
    // A record without a camera counts as missing, just as `FindAnchor` treats it.
    const auto isAnchor = [position](const CamData& data) { return data.position == position && data.cam; };
    if (std::ranges::none_of(cams, isAnchor)) {
      problems.Report("no anchor for " + EnumName(position));
    }
  }
}

void CameraPositions::OnValueChanged() {
  cam = Camera::Main();
  std::vector<CamData> ordered;
  for (const CameraPosition position : EnumValues<CameraPosition>()) {
    // Searching from the back picks the last of several records: with Table set to one camera and
    // later to another, the later one stays. A position with no record gets one with an empty
    // camera, so that the list shows what is still to be filled in.
    const auto last = std::ranges::find(cams.rbegin(), cams.rend(), position, &CamData::position);
    ordered.push_back(last == cams.rend() ? CamData{position, nullptr} : *last);
  }
  cams = std::move(ordered);
}

void CameraPositions::ForcePosition(CameraPosition position) {
  Instance()->Force(position);
}

void CameraPositions::LerpPosition(CameraPosition position, float duration) {
  LerpPosition(position, duration, Instance()->defaultLerpCurve);
}

void CameraPositions::LerpPosition(CameraPosition position, float duration, const Curve& curve) {
  Instance()->LerpTo(position, duration, curve);
}

void CameraPositions::Force(CameraPosition position) {
  // A glide left running would overwrite the snapped pose at its next step.
  RoutineHelper::StopRoutine(cameraLerp);
  currentPosition = position;
  SetPosition(position);
}

void CameraPositions::SetPosition(CameraPosition position) {
  if (const Ref<SceneObject> anchor = FindAnchor(position)) {
    View()->SetPosition(anchor->Position());
    View()->SetRotation(anchor->Rotation());
  }
}

void CameraPositions::LerpTo(CameraPosition position, float duration, const Curve& curve) {
  // The position is recorded when a glide starts, so asking for it again on the way lets that
  // glide run on instead of starting it afresh with a new duration.
  if (position == currentPosition) {
    return;
  }
  // The anchor is looked up before anything changes, so a missing one leaves the running glide and
  // the current position untouched.
  const Ref<SceneObject> anchor = FindAnchor(position);
  if (!anchor) {
    return;
  }
  currentPosition = position;
  RoutineHelper::StopRoutine(cameraLerp);
  const Ref<SceneObject> view = View();
  // The starting pose is fixed here, while the anchor's pose is read at each step and may move
  // during the glide.
  const auto glide = [view, anchor, from = view->Position(), turn = view->Rotation()](float t) {
    if (view && anchor) {
      view->SetPosition(Lerp(from, anchor->Position(), t));
      view->SetRotation(Lerp(turn, anchor->Rotation(), t));
    }
  };
  cameraLerp = RoutineHelper::Lerp(duration, curve, glide);
}

Ref<SceneObject> CameraPositions::FindAnchor(CameraPosition position) const {
  const auto record = std::ranges::find(cams, position, &CamData::position);
  if (record == cams.end() || !record->cam) {
    LogError("Missing camera position: " + EnumName(position));
    return nullptr;
  }
  return record->cam->Owner();
}

Ref<SceneObject> CameraPositions::View() {
  // The main camera may come later in the scene than this component.
  if (!cam) {
    cam = Camera::Main();
  }
  return cam->Owner();
}

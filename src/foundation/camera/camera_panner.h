#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "foundation/common/custom_behaviour.h"

class Camera;

/// Takes the camera on its object to the pose and the zoom of one of three anchor cameras.
class CameraPanner : public CustomBehaviour {
 public:
  enum class CameraPosition { A, B, C };

  struct CameraData {
    void Describe(Fields& fields);

    CameraPosition cameraPosition = CameraPosition::A;
    Ref<Camera> cam;
    float transitionDuration = 2;
  };

  void Describe(Fields& fields) override;
  /// Snaps to the current position.
  void OnValueChanged() override { SnapToCameraPosition(currentCameraPosition); }

  void SnapToCameraPosition(CameraPosition newPosition);
  /// Completes at once for the position last asked for, and never for one with no anchor.
  void LerpToCameraPosition(CameraPosition newPosition, Action onComplete = {});

  std::vector<CameraData> cameraPositions;
  Curve curve = Curve::EaseInOut(0, 0, 1, 1);

 private:
  void OnFirstFrame() override { OnValueChanged(); }

  const CameraData* FindData(CameraPosition position) const;

  CameraPosition currentCameraPosition = CameraPosition::A;
  RoutineHandle activeCameraLerp;
};

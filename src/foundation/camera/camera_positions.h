#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "foundation/singletons/singleton_scene.h"

class Camera;

/// Moves the main camera between named poses, each given by a camera that is placed in the scene.
class CameraPositions : public SingletonScene<CameraPositions> {
 public:
  enum class CameraPosition { Start, End, CauldronSmoke, Table, Melt, Grating, Mixing, Garden, Merge };

  struct CamData {
    void Describe(Fields& fields);

    CameraPosition position = CameraPosition::Start;
    Ref<Camera> cam;
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  /// Leaves one record for each position, in order; of duplicates, the last.
  void OnValueChanged() override;

  /// Stops any move and snaps, even to the position last asked for.
  static void ForcePosition(CameraPosition position);
  /// Glides from where the camera is; does nothing for the position last asked for.
  static void LerpPosition(CameraPosition position, float duration = 0.5f);
  static void LerpPosition(CameraPosition position, float duration, const Curve& curve);

  CameraPosition CurrentPosition() const { return currentPosition; }

  std::vector<CamData> cams;

 private:
  void OnCreate() override;

  void Force(CameraPosition position);
  void LerpTo(CameraPosition position, float duration, const Curve& curve);
  void SetPosition(CameraPosition position);
  /// Empty, after an error in the log, when there is none.
  Ref<SceneObject> FindAnchor(CameraPosition position) const;
  /// The main camera's object.
  Ref<SceneObject> View();

  RoutineHandle cameraLerp;
  CameraPosition currentPosition = CameraPosition::Start;
  Curve defaultLerpCurve = Curve::EaseInOut(0, 0, 1, 1);
  Ref<Camera> cam;
};

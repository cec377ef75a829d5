#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class RigidBody;

/// Moves its object to authored way-points, or kicks its body with authored forces. Each move cancels the
/// one before.
class ObjectMover : public Component {
 public:
  struct MoveData {
    void Describe(Fields& fields);
    Vec3 EvaluateTranslate(Vec3 startPos, Vec3 endPos, float progress) const;
    /// Blends Euler angles as plain numbers, so a move can make several turns.
    Vec3 EvaluateRotate(Vec3 startRot, Vec3 endRot, float progress) const;

    /// The way-point, which may itself move.
    Ref<SceneObject> t;
    float delay = 0;
    float duration = 0;
    Vec3 rotation;
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    bool separateTranslateAndRotationCurves = false;
    Curve curveRotate = curve;
    bool separateAxisCurves = false;
    Curve curveX = curve;
    Curve curveY = curve;
    Curve curveZ = curve;
    Curve curveRotateX = curve;
    Curve curveRotateY = curve;
    Curve curveRotateZ = curve;
  };

  /// Only the force has any effect.
  struct DynamicData {
    void Describe(Fields& fields);

    Ref<SceneObject> t;
    float delay = 0;
    Vec3 force;
  };

  void Describe(Fields& fields) override;

  /// At once.
  void SetObject(int moveIdx) { SetObject(moves.at(moveIdx)); }
  void SetObject(const MoveData& md);
  void MoveObject(int moveIdx) { MoveObject(moves.at(moveIdx)); }
  void MoveObject(const MoveData& md);
  /// Makes the body dynamic, until `ResetDynamic`.
  void StartDynamic(int dynamicIdx) { StartDynamic(dynamics.at(dynamicIdx)); }
  void StartDynamic(const DynamicData& dd);
  void ResetDynamic();

  std::vector<MoveData> moves;
  std::vector<DynamicData> dynamics;

 private:
  void OnCreate() override;

  void StopCurrentRoutine();
  void StartMove(const MoveData& md);
  void Place(Vec3 position, Vec3 angles);

  Ref<RigidBody> rb;
  RoutineHandle routine;
  Vec3 currentRotation;
};

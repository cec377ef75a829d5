#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/routines/object_path.h"

/// Carries objects to the positions that the enum T names. A move to a position that has no record does
/// nothing, and never completes. Moves do not cancel each other, and outlive this component.
template <class T>
class ObjectAnimationBase : public Component {
 public:
  struct ObjectMove : ObjectPath {
    void Describe(Fields& fields) {
      fields.Value("ingredientPosition", ingredientPosition);
      ObjectPath::Describe(fields);
    }

    T ingredientPosition{};
  };

  void Describe(Fields& fields) override { fields.Value("ingredientMoves", ingredientMoves); }

  /// To the anchor's position and rotation, on physics steps.
  void Move(Ref<RigidBody> ingredient, T position, Action onComplete = {}) const {
    MoveAlong(position, ingredient, onComplete);
  }

  /// To the anchor's position, frame by frame.
  void Move(Ref<SceneObject> ingredient, T position, Action onComplete = {}) const {
    MoveAlong(position, ingredient, std::nullopt, onComplete);
  }

  // These take only the curves and the duration from the record of `position`.

  void Move(Ref<SceneObject> ingredient, T position, Vec3 overridePosition, Action onComplete = {}) const {
    MoveAlong(position, ingredient, overridePosition, onComplete);
  }

  void Move(Ref<RigidBody> ingredient, T position, Vec3 overridePosition, Action onComplete = {}) const {
    MoveAlong(position, ingredient, overridePosition, std::nullopt, onComplete);
  }

  void Move(Ref<RigidBody> ingredient, T position, Vec3 overridePosition, Quat overrideRotation,
            Action onComplete = {}) const {
    MoveAlong(position, ingredient, overridePosition, overrideRotation, onComplete);
  }

  /// The first record of a position, or null.
  const ObjectMove* FindMove(T position) const {
    for (const ObjectMove& move : ingredientMoves) {
      if (move.ingredientPosition == position) {
        return &move;
      }
    }
    return nullptr;
  }

  /// The object that marks a position; empty when it has no record.
  Ref<SceneObject> Anchor(T position) const {
    const ObjectMove* move = FindMove(position);
    return move ? move->transform : nullptr;
  }

  std::vector<ObjectMove> ingredientMoves;

 private:
  template <class... Arguments>
  void MoveAlong(T position, const Arguments&... arguments) const {
    if (const ObjectMove* move = FindMove(position)) {
      move->Move(arguments...);
    }
  }
};

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "foundation/screens/ui_tutorial.h"
#include "level/ingredients/ingredient_base.h"

/// An ingredient that is worked at a station of its own. Once grabbed it never goes back: it ends in the pot.
/// This holds what the six stations share: the table's landmarks, the pointer, and timed moves that end with
/// the station.
class StationIngredient : public IngredientBase {
 public:
  void GrabIngredient(Action released, Action completed) override;
  void StartedIngredient() override {}

  /// Whether the mini-game is on, as opposed to the station moving by itself.
  virtual bool AwaitsPlayer() const = 0;
  /// Where the player has yet to carry it, if that is hard to judge by eye.
  virtual std::optional<Vec3> Goal() const { return std::nullopt; }

  /// One splash for all the pieces, which the next stir clears away.
  static void MakeSplash(Ref<SceneObject> parent, const std::vector<Ref<SceneObject>>& pieces);

 protected:
  using Progress = std::function<void(float)>;

  /// Where the level's TablePosition way-point is, and how long the way there takes.
  static Vec3 TablePoint();
  static float TableMoveSeconds();
  static Vec3 PotCenter();
  static float CarryHeight();

  static void ShowHint(UI_Tutorial::TutorialID id);
  static void HideHints();
  /// Makes the object a child of the level, where it is.
  static void HandToLevel(Ref<SceneObject> object);

  /// Where the pointer's ray meets the plane y = 0.
  std::optional<Vec3> PointerOnTable() const;
  /// Moves the body half of the way there.
  void EaseTowards(Vec3 position);

  // These run on the routine host, and call nothing once the station is destroyed.
  void After(float seconds, Action action);
  void Tween(float seconds, const Curve& curve, Progress onUpdate, Action onComplete = {});
  /// As Tween, but on physics steps.
  void TweenBodies(float seconds, const Curve& curve, Progress onUpdate, Action onComplete = {});
  /// Moves an object by `offset` from where it is, frame by frame.
  void Slide(Ref<SceneObject> object, Vec3 offset, float seconds, const Curve& curve, Action onComplete = {});
  /// To `position` with the timing of the TablePosition way-point.
  void Travel(Vec3 position, Action onArrival);
  /// After a second, back to `position` with the timing of the exit; there the ingredient ends.
  void ReturnAndEnd(Vec3 position, Action onDeparture = {});
  Action Guarded(Action action);

  static const Curve& Even();
};

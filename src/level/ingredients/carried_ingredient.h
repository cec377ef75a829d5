#pragma once

#include <vector>

#include "level/ingredients/ingredient_base.h"

class WaterBouancy;

/// An ingredient that is dragged off the shelf and let go. Over the pot it falls in and floats;
/// anywhere else it glides back to its slot. Its object has a WaterBouancy.
class CarriedIngredient : public IngredientBase {
 public:
  bool ShowProgressBar() const override { return false; }
  void StartedIngredient() override;
  void GrabIngredient(Action released, Action completed) override;

 protected:
  void OnCreate() override;
  /// Shortly after the drop.
  virtual void Landed();

 private:
  using Bodies = std::vector<Ref<RigidBody>>;

  void OnFirstFrame() override;
  void OnFrame() override;
  void FollowPointer();
  Vec3 OffsetFromPot() const;
  void Drop();
  void PullToMiddle(const Bodies& bodies);
  void SnapBack();
  void SettleOnSlot(const Bodies& bodies);

  Vec3 startPos;
  /// Where the pointer last met the table.
  Vec3 lastInputPos;
  Vec3 wantedPosition;
  /// The shelf slot that it was taken from.
  Ref<SceneObject> grapParent;
  Ref<WaterBouancy> bouancy;
  bool isPickedUp = false;
};

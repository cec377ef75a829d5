#pragma once

#include <memory>
#include <vector>

#include "engine/ui/pointer_listener.h"
#include "foundation/effects/pooled_object.h"

class Image;
class Sprite;

/// Points from the border of its parent's rectangle at something out of view. A press moves the camera there.
class GardenTargetArrow : public PooledObject, public PointerListener {
 public:
  void Describe(Fields& fields) override;

  /// Stands on the border where it is nearest to the point, or hides while the point is in view.
  void PointAtWorldPos(Vec3 point);
  /// Stands elsewhere on the border, still pointing at the point.
  void MoveTo(Vec2 place);
  /// Where it stands, in its parent's space.
  Vec2 Place() const;
  /// Chooses its picture: that gem, or else a crystal or a gift.
  void SetManaTree(bool isMana = false, int gemrockIdx = -1);
  void OnPointerDown(const PointerEvent& event) override;

  Vec3 WorldPos() const { return worldPos; }

 private:
  /// Points to the right when it is not turned.
  Ref<SceneObject> rotatePivot;
  Ref<Image> targetImage;
  std::shared_ptr<Sprite> manaImage;
  std::shared_ptr<Sprite> giftImage;
  std::vector<std::shared_ptr<Sprite>> gemRocksimage;

  Vec3 worldPos;
  /// The point, brought in front of the camera, in the parent's space.
  Vec2 aim;
};

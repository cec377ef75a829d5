#include "garden/screens/garden_target_arrow.h"

#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"
#include "garden/garden_controller.h"

void GardenTargetArrow::Describe(Fields& fields) {
  fields.Value("rotatePivot", rotatePivot);
  fields.Value("targetImage", targetImage);
  fields.Value("manaImage", manaImage);
  fields.Value("giftImage", giftImage);
  fields.Value("gemRocksimage", gemRocksimage);
}

void GardenTargetArrow::SetManaTree(bool isMana, int gemrockIdx) {
  if (HasIndex(gemRocksimage, gemrockIdx)) {
    targetImage->SetSprite(gemRocksimage[gemrockIdx]);
  } else {
    targetImage->SetSprite(isMana ? manaImage : giftImage);
  }
}

void GardenTargetArrow::PointAtWorldPos(Vec3 point) {
  worldPos = point;
  const Ref<Camera> cam = Camera::Main();
  const Ref<UiRect> parent = Get<UiRect>()->ParentRect();
  const Vec3 onScreen = cam->WorldToScreenPoint(point);
  // A point behind the camera projects into the picture too, mirrored: it is not on screen.
  if (onScreen.z > 0 && parent->ContainsScreenPoint(Vec2(onScreen))) {
    Owner()->SetActive(false);
    return;
  }
  // Brought in front of the camera, even a point behind it keeps its side.
  const Vec2 sideways = cam->Owner()->InverseTransformPoint(point);
  const Vec3 inFront = cam->Owner()->TransformPoint(Vec3(sideways, 1));
  const std::optional<Vec2> local = parent->ScreenToLocal(Vec2(cam->WorldToScreenPoint(inFront)));
  if (!local) {
    return;
  }
  aim = *local;
  const Vec2 overshoot = glm::abs(aim) / (parent->Size() / 2.0f);
  Owner()->SetActive(true);
  MoveTo(aim / std::max({1.0f, overshoot.x, overshoot.y}));
}

void GardenTargetArrow::MoveTo(Vec2 place) {
  Get<UiRect>()->SetOffset(place);
  // From where it stands; that is the way from the middle while it stands where it points.
  const Vec2 toAim = Distance(aim, place) > 1 ? aim - place : aim;
  rotatePivot->SetLocalEulerAngles({0, 0, Degrees(std::atan2(toAim.y, toAim.x))});
}

Vec2 GardenTargetArrow::Place() const {
  return Get<UiRect>()->Offset();
}

void GardenTargetArrow::OnPointerDown(const PointerEvent&) {
  GardenController::Instance()->FocusOnPosition(worldPos);
}

/*
 * Shows one saved Brewlet with its picture and new tag, and lets the picture be pulled out of the
 * bar. The picture shrinks along a curve as it is pulled; beyond the full distance the Brewlet is
 * added to the garden under the pointer, and the entry shrinks and leaves the bar.
 */
#include "shell/screens/brewlet_element.h"

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/input/ray_cast_util.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/saved_brewlet.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/garden_controller.h"
#include "garden/screens/ui_garden.h"
#include "level/content/curve_manager.h"
#include "level/creature/brewlet_images.h"

namespace {

/// How far up it must be pulled, in canvas units.
constexpr float kPullDistance = 300;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void BrewletElement::Describe(Fields& fields) {
  fields.Value("brewletName", brewletName);
  fields.Value("brewletImg", brewletImg);
  fields.Value("newTag", newTag);
}

void BrewletElement::OnCreate() {
  ui_garden = Owner()->GetInParent<UI_Garden>();
  // Each drag offset is added to this resting place, so a delta of zero puts the picture back.
  brewletImgPos = brewletImg->GetRect().Offset();
}

void BrewletElement::Setup(std::shared_ptr<SavedBrewlet> brewlet) {
  savedBrewlet = std::move(brewlet);
  brewletName->SetText("Brewlet: " + ToText(savedBrewlet->brewletId));
  std::shared_ptr<Sprite> picture = BrewletImages::LoadSprite(savedBrewlet->brewletId);
  if (!picture) {
    picture = BrewletImages::Photograph(savedBrewlet->brewletId);
  }
  // Without a picture, when the Brewlet cannot be built for one, the image would be drawn as a plain box.
  brewletImg->SetEnabled(picture != nullptr);
  brewletImg->SetSprite(std::move(picture));
  newTag->SetActive(!savedBrewlet->hideNewTag);
}

bool BrewletElement::SetDragDelta(float delta_x, float delta_y) {
  const Vec2 pulled = Vec2(delta_x, delta_y) / GetRect().RootCanvas()->ScaleFactor();
  // Falls from 1 at rest to 0 at 300 canvas units. With a scale factor of 2, a pull of 300 pixels
  // is 150 units and leaves 0.5; only beyond 600 pixels is it negative.
  const float left = (kPullDistance - pulled.y) / kPullDistance;
  brewletImg->GetRect().SetOffset(brewletImgPos + pulled);
  brewletImg->Owner()->SetLocalScale(Vec3(CurveManager::GetCurve("EaseOut").Evaluate(left)));
  return left < 0 && PlaceUnderPointer();
}

bool BrewletElement::PlaceUnderPointer() {
  const Ref<GardenController> garden = GardenController::Instance();
  Vec3 point;
  if (!RayCastUtil::YPlaneRaycast(RayCastUtil::PointerRay(), garden->Owner()->Position().y, point)) {
    // The ray missed the garden's plane, so nothing is placed and the next move may try again.
    return false;
  }
  garden->AddBrewlet(savedBrewlet->brewletId, point);
  CanvasController::GetOverlay<UI_Tutorial>()->HideTutorials();
  // Keeps the bar from picking the entry again while it shrinks.
  disabled = true;
  const auto shrink = WhileAlive([this, scale = Owner()->LocalScale()](float t) {
    Owner()->SetLocalScale(scale * (1 - t));
    ui_garden->UpdateLayoutGroup();
  });
  RoutineHelper::Lerp(kShrinkSeconds, shrink, WhileAlive([this] { ui_garden->RemoveElement(this); }));
  return true;
}

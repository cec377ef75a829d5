/*
 * Answers questions about the garden by looking at its state and casting rays from the screen.
 * PixelOn builds on GardenThingAt: it tries pixels around a spot until one hits the wanted thing.
 */
#include "playtest/moves/garden_sight.h"

#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "garden/poi/hidden_building.h"
#include "garden/screens/ui_garden.h"
#include "playtest/bot/sight.h"

bool IsGardenShown() {
  const Ref<UI_Garden> screen = UI_Garden::Panel();
  return screen && screen->IsRunning() && Garden().IsRunning();
}

Vec3 CenterOfCell(Vec2Int cell) {
  return Garden().grid.GridPosToWorld(cell);
}

Ref<GardenBrewlet> FirstBrewlet(BrewletState state) {
  for (const Ref<GardenBrewlet>& brewlet : Garden().brewlets) {
    if (brewlet->State() == state) {
      return brewlet;
    }
  }
  return nullptr;
}

int BrewletsOnBar() {
  // A hidden bar counts as empty, whatever entries its panel holds.
  return IsShown("Panels/Garden/Bottom/Bar") ? Count(UI_Garden::Panel()->brewletElements) : 0;
}

Ref<Component> GardenThingAt(Vec2 pixel) {
  const std::optional<RayHit> hit = Physics::CastRay(Camera::Main()->ScreenPointToRay(pixel),
                                                     Physics::kUnlimited, LayerMask::Of({"Garden"}));
  if (!hit) {
    return nullptr;
  }
  if (const Ref<GardenBrewlet> brewlet = hit->collider->Get<GardenBrewlet>()) {
    return brewlet;
  }
  const Ref<GardenPOI> poi = hit->collider->Owner()->GetInParent<GardenPOI>();
  // A part stands for the point that owns it, except in a hidden building, where the part that was
  // hit is returned itself.
  return poi->OwnerPOI().As<HiddenBuilding>() ? poi : poi->OwnerPOI();
}

std::optional<Vec2> PixelOn(Ref<Component> thing, Vec3 aim) {
  // Widens step by step, so the first match lies in the nearest ring that has one.
  for (const float distance : {0.0f, 0.4f, 0.8f, 1.5f}) {
    for (const Vec3& side : {kForward, -kForward, kRight, -kRight}) {
      const Vec2 pixel = PixelOf(aim + side * distance);
      if (IsClear(pixel) && GardenThingAt(pixel) == thing) {
        return pixel;
      }
    }
  }
  return std::nullopt;
}

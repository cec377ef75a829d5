#include "garden/buildings/temporary_garden_cauldron.h"

#include "engine/platform/input.h"
#include "foundation/input/ray_cast_util.h"
#include "garden/buildings/garden_cauldron.h"

void Temporary_GardenCauldron::OnFrame() {
  // Its own object, not any that carries one: with two in a scene, one click would start the level twice.
  if (Input::PointerPressed() && RayCastUtil::GetClickedOnObject() == Owner()) {
    GardenCauldron::StartMergeLevel();
  }
}

/*
 * Takes an ingredient from the shelf to the pot by the method its type calls for. Carried ones are
 * dragged over the middle and dropped; station ones are picked up and passed to WorkStation. Both
 * paths end in the same wait for the ingredient to be done.
 */
#include "playtest/moves/stations.h"

#include "engine/platform/screen.h"
#include "level/ingredients/carried_ingredient.h"
#include "level/liquid/water_bouancy.h"
#include "playtest/moves/shelf.h"
#include "playtest/moves/station_techniques.h"

namespace {

void DropIn(Player& player, Ref<IngredientBase> ingredient, const std::string& shot) {
  PickUp(player, ingredient);
  // PickUp has left the pointer down, which CarryTo depends on.
  CarryTo(player, ingredient->Owner(), Vec3(0));
  ShotOfStep(player, shot, "carried");
  player.Release();
  player.WaitUntil(
      "the splash", [ingredient] { return ingredient->Get<WaterBouancy>()->IsInWater(); }, 2);
  player.Wait(0.25);
  ShotOfStep(player, shot, "splash");
}

}  // namespace

void WorkIngredient(Player& player, Ref<IngredientBase> ingredient, const std::string& shot, Manner manner) {
  const std::string name = ingredient->Name();
  if (ingredient.As<CarriedIngredient>()) {
    DropIn(player, ingredient, shot);
  } else if (const Ref<StationIngredient> station = ingredient.As<StationIngredient>()) {
    PickUp(player, ingredient);
    WorkStation(player, station, shot, manner);
  } else {
    throw Stuck("the bot does not know how to work " + name);
  }
  player.WaitUntil(name + " to be in the pot", [ingredient] { return ingredient->IsDone(); });
}

// Steers by where the thing really is, so lag behind the pointer corrects itself. Each nudge
// covers a fifth of the gap, capped: on a screen 1000 pixels high, a gap of 200 moves 12 and a gap
// of 30 moves 6. The height of `carried` is ignored but that of `point` is not, so `point` should
// lie on the table.
void CarryTo(Player& player, Ref<SceneObject> carried, Vec3 point) {
  const auto underCarried = [carried] { return ProjectOnPlane(carried->Position(), kUp); };
  const float fastest = 0.012f * static_cast<float>(Screen::Height());
  const auto nudge = [&] {
    player.MoveTo(player.Pointer() + ClampLength((PixelOf(point) - PixelOf(underCarried())) * 0.2f, fastest));
  };
  player.KeepOn("carrying " + carried->Name(), nudge, [&] { return Distance(underCarried(), point) < 0.5f; });
}

void ShotOfStep(Player& player, const std::string& shot, const std::string& step) {
  if (!shot.empty()) {
    player.Shot(shot + "-" + step);
  }
}

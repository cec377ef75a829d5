#include "playtest/moves/station_techniques.h"

#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "level/flow/level.h"
#include "level/ingredients/stations/cutting_ingredient.h"
#include "level/ingredients/stations/grate_ingredient.h"
#include "level/ingredients/stations/melt_ingredient.h"
#include "level/ingredients/stations/pour_ingredient.h"
#include "level/ingredients/stations/scoop_ingredient.h"
#include "level/liquid/liquid.h"

namespace {

constexpr double kStationPatience = 90;

/// How one station is worked.
struct Technique {
  /// A short stretch of work, given how many have gone before. It may leave the pointer down.
  void (*stroke)(Player&, StationIngredient&, int);
  /// For the pictures: how many strokes are about half of the work, and how many frames after its end the
  /// ingredient goes into the pot.
  int middleStroke;
  int framesToPot;
};

void Hold(Player& player, Vec2 pixel) {
  if (!player.IsPressing()) {
    player.Press(pixel);
    // The bottle reads the pointer on physics steps, and some frames have none.
    player.Frame();
  }
}

Vec3 OnTable(Vec2 pixel) {
  const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
  return ray.PointAt(Plane().Raycast(ray).value_or(0));
}

/// Drags a carried thing some way toward the pot's middle. It moves as far as the pointer does on the table.
void CarryTowardPot(Player& player, StationIngredient& station) {
  const Vec3 way =
      ProjectOnPlane(Level::Current()->cauldronPivot->Position() - station.Owner()->Position(), kUp);
  Hold(player, PixelAt(0.5f, 0.35f));
  const Vec2 goal = PixelOf(OnTable(player.Pointer()) + ClampLength(way, 4));
  if (IsOnScreen(goal)) {
    player.MoveTo(goal, 0.3);
    player.Wait(0.1);
  } else {
    player.Release();
  }
}

void Pour(Player& player, StationIngredient& station, int) {
  CarryTowardPot(player, station);
}

void Scoop(Player& player, StationIngredient& station, int) {
  if (static_cast<ScoopIngredient&>(station).State() == ScoopIngredient::ScoopState::Drag) {
    CarryTowardPot(player, station);
    return;
  }
  player.Release();
  player.Press(PixelAt(0.7f, 0.6f));
  player.MoveTo(PixelAt(0.7f, 0.49f), 0.25);
}

/// One chop, and on to the place of the next: the knife works its way from right to left.
void Chop(Player& player, StationIngredient& station, int stroke) {
  const auto above = [&](float x) {
    return PixelOf(ProjectOnPlane(station.Owner()->Position(), kUp) + kRight * x);
  };
  Hold(player, above(0));
  player.MoveTo(above(1.15f - 0.55f * static_cast<float>(stroke % 5)), 0.1);
  player.Wait(0.63);
}

void Rub(Player& player, StationIngredient&, int stroke) {
  Hold(player, PixelAt(0.5f, 0.5f));
  const float side = stroke % 2 == 0 ? 1 : -1;
  player.MoveTo(
      PixelAt(0.5f, 0.5f) + Vec2(side * 0.17f, player.Chance().Float(-0.03f, 0.03f)) * Screen::Size().y,
      0.25);
}

void LowerOntoFlame(Player& player, StationIngredient&, int) {
  Hold(player, PixelAt(0.5f, 0.55f));
  player.MoveTo(PixelAt(0.5f, 0.44f), 0.5);
}

void Pound(Player& player, StationIngredient& station, int stroke) {
  const Vec3 bowl = ProjectOnPlane(station.Owner()->Position(), kUp);
  Hold(player, PixelOf(bowl));
  player.Wait(0.2);
  player.MoveTo(PixelOf(bowl + Euler(0, 130 * static_cast<float>(stroke), 0) * kRight * 0.7f), 0.17);
}

Technique TechniqueFor(Ref<StationIngredient> station) {
  if (station.As<PourIngredient>()) {
    return {Pour, 4, 12};
  }
  if (station.As<ScoopIngredient>()) {
    return {Scoop, 5, 16};
  }
  if (station.As<CuttingIngredient>()) {
    return {Chop, 4, 110};
  }
  if (station.As<GrateIngredient>()) {
    return {Rub, 6, 8};
  }
  if (station.As<MeltIngredient>()) {
    return {LowerOntoFlame, 5, 155};
  }
  return {Pound, 5, 180};
}

void Fumble(Player& player) {
  RandomStream& chance = player.Chance();
  player.Release();
  player.Wait(chance.Float(0, 0.6f));
  const Vec2 middle = PixelAt(0.5f, 0.5f);
  player.Tap(middle);
  player.Drag(middle, middle + Normalized(chance.InsideUnitCircle()) * Screen::Size().y * 0.7f, 0.15);
}

void ExpectPiecesInPot(Player& player, const std::string& name) {
  constexpr float kPotRadius = 5;
  const Vec3 surface = Level::Current()->liquid->Owner()->Position();
  for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
    const Vec3 offset = body->Position() - surface;
    player.Expect(
        body->IsKinematic() || (Length(ProjectOnPlane(offset, kUp)) < kPotRadius && std::abs(offset.y) < 2),
        Format("every piece of {0} in the pot, but {1} is at ({2}, {3}, {4}) from its middle", name,
               body->Name(), offset.x, offset.y, offset.z));
  }
}

}  // namespace

void WorkStation(Player& player, Ref<StationIngredient> ingredient, const std::string& shot, Manner manner) {
  const std::string name = ingredient->Name();
  const Technique technique = TechniqueFor(ingredient);
  player.Release();
  player.WaitUntil("the station of " + name, [&] { return ingredient->AwaitsPlayer(); });
  player.Wait(0.9);
  ShotOfStep(player, shot, "start");

  int strokes = 0;
  int idleFrames = 0;
  const auto work = [&] {
    if (ingredient->AwaitsPlayer()) {
      technique.stroke(player, *ingredient, strokes);
      idleFrames = 0;
      if (++strokes == technique.middleStroke) {
        ShotOfStep(player, shot, "middle");
      }
      if (manner == Manner::Clumsy && player.Chance().Value() < 0.3f) {
        Fumble(player);
      }
      return;
    }
    // The scoop also pauses between its steps, so the work is over only when the ingredient is done.
    player.Release();
    player.Frame();
    if (++idleFrames == technique.framesToPot && strokes >= technique.middleStroke) {
      ShotOfStep(player, shot, "end");
    }
  };
  player.KeepOn(
      name + " to go into the pot", work, [&] { return ingredient->IsDone(); }, kStationPatience);
  player.Release();
  ExpectPiecesInPot(player, name);
}

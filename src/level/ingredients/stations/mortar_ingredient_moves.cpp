// How the mortar comes to the table, and is emptied into the pot.

#include "engine/physics/rigid_body.h"
#include "foundation/camera/camera_positions.h"
#include "level/flow/level.h"
#include "level/ingredients/stations/mortar_breakable.h"
#include "level/ingredients/stations/mortar_ingredient.h"
#include "level/ingredients/stations/mortar_wall.h"

namespace {

// Where the lump hovers before it is let go into the bowl.
const Vec3 kAboveBowl(0, 3, 0);
const Vec3 kOffStage(10, 0, 0);

}  // namespace

// Starts a chain: bowl and shelf move at the same time, then LowerIntoBowl, LowerPestle and
// StartCrushing follow one another. LowerIntoBowl hangs on the shelf's callback, not on the end of
// BringBowl's tween.
void MortarIngredient::GrabIngredient(Action released, Action completed) {
  StationIngredient::GrabIngredient(std::move(released), std::move(completed));
  bowlTransform->SetActive(true);
  // Saved before HandToLevel replaces it; MoveBackToGroup restores it.
  originalParent = Owner()->Parent();
  HandToLevel(Owner());
  CameraPositions::LerpPosition(CameraPositions::CameraPosition::Table, 1);

  const Vec3 ingrEnd = TablePoint() + Vec3(0, 0, 0.5f);
  BringBowl(ingrEnd);
  Level::Current()->MoveOutIngredientGroup(Guarded([=, this] { LowerIntoBowl(ingrEnd); }));
}

void MortarIngredient::BringBowl(Vec3 ingrEnd) {
  const Vec3 rbStart = rb->Position();
  const Vec3 startPos = ingredientRb->Position();
  const Vec3 bowlStart = bowlRb->Position();
  const Vec3 pestleOffset = pestle->Position() - bowlStart;
  TweenBodies(TableMoveSeconds(), easeInOut, [=, this](float t) {
    rb->MoveTo(Lerp(rbStart, ingrEnd, t));
    ingredientRb->MoveTo(Lerp(startPos, startPos + kAboveBowl, t));
    bowlRb->MoveTo(Lerp(bowlStart, ingrEnd, t));
    // Follows the bowl's body and rises 4 units above its usual place in it, which leaves room for
    // the lump to come in underneath.
    pestle->MoveTo(bowlRb->Position() + pestleOffset + Vec3(0, 4 * t, 0));
  });
}

void MortarIngredient::LowerIntoBowl(Vec3 ingrEnd) {
  const Vec3 ingrStart = ingredientRb->Position();
  // Set here, as LowerPestle, StartCrushing and the later return to rest all read it.
  pestleStartPos = ingrEnd + Vec3(0, 2, 0);
  Tween(
      0.5f, easeInOut,
      [=, this](float t) {
        // Evaluating at `2 * t` finishes the move in about half the tween: at t = 0.25 the curve
        // is already read at 0.5.
        ingredientRb->MoveTo(Lerp(ingrStart, ingrEnd + kAboveBowl, easeInOut.Evaluate(2 * t)));
      },
      [this] {
        // From here physics has the lump, and it drops into the bowl.
        ingredientRb->SetKinematic(false);
        LowerPestle();
      });
}

void MortarIngredient::LowerPestle() {
  const Vec3 pestleSp = pestle->Position();
  const Quat pestleRot = pestle->Rotation();
  TweenBodies(
      0.5f, easeInOut,
      [=, this](float t) {
        pestle->MoveTo(Lerp(pestleSp, pestleStartPos, t));
        // Ends in the same `Quat()` that `wantedRotation` starts from, so the pestle doesn't jerk
        // when OnPhysicsStep takes over.
        pestle->TurnTo(Lerp(pestleRot, Quat(), t));
      },
      [this] { StartCrushing(); });
}

// Turns the loose assembly into one load. Without their own bodies the bowl and pestle travel with
// the station, and the pieces are locked before Travel so that they come along.
void MortarIngredient::MortarComplete() {
  Destroy(pestle);
  Destroy(bowlRb);
  const Vec3 from = pestleTransform->LocalPosition();
  const Quat fromRotation = pestleTransform->Rotation();
  // The rest point is in world space, and the pestle is about to travel with its parent.
  const Vec3 rest = pestleTransform->Parent()->InverseTransformPoint(pestleStartPos);
  Tween(1, Even(), [=, this](float t) {
    pestleTransform->SetLocalPosition(Lerp(from, rest, t));
    pestleTransform->SetLocalRotation(Lerp(fromRotation, pestleStartRot, t));
  });

  MortarBreakable::ToggleAwakeBreakablesLock(true);
  Travel({PotCenter().x + 2.5f, CarryHeight(), PotCenter().z}, [this] { After(0.5f, [this] { TipOut(); }); });
}

void MortarIngredient::TipOut() {
  // Under the level, not loose in the scene: a new level replaces only the old one, so a loose pestle would
  // stay beside the table for the rest of the session, one more for each mortar.
  HandToLevel(pestleTransform);
  Slide(pestleTransform, kOffStage, 0.5f, Even());

  // Lid and walls must be open before the pieces get their bodies back, or the pieces would be
  // held in the bowl.
  lidCollider->SetActive(false);
  for (const Ref<SceneObject>& wall : walls) {
    wall->Get<MortarWall>()->DisableWalls();
  }
  MortarBreakable::ToggleAwakeBreakablesLock(false);

  // Read after the trip, so the tipping starts from the place beside the pot.
  const Vec3 upright = rb->Position();
  // Lifts the station by one unit while turning it 135 degrees; halfway that is 0.5 up and 67.5
  // degrees. The clamp keeps a curve that overshoots from lifting it further.
  const auto tip = [=, this](float t) {
    rb->MoveTo(upright + kUp * Clamp01(t));
    Owner()->SetRotation(Lerp(Quat(), Euler(0, 0, 135), t));
  };
  const Action tipBack = [=, this] {
    // Runs the same path backwards, in 0.7 seconds, after the bowl has hung tipped for 1.5
    // seconds.
    Tween(
        0.7f, easeInOut, [=](float t) { tip(1 - t); }, [this] { MoveBackToGroup(); });
  };
  Tween(1, easeInOut, tip, [=, this] { After(1.5f, tipBack); });
}

// The bowl is destroyed once it is off stage. The station goes back under its old parent before it
// travels, and EndedIngredient comes only on arrival.
void MortarIngredient::MoveBackToGroup() {
  Slide(bowlTransform, kOffStage, 0.5f, Even(), [this] { Destroy(bowlTransform); });
  Level::Current()->MoveInIngredientGroup(Guarded([this] {
    Owner()->SetParent(originalParent);
    Travel(originalParent->Position(), [this] { EndedIngredient(); });
  }));
}

// How the cutting station comes to the table, and takes its pieces to the pot.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/camera/camera_positions.h"
#include "level/flow/level.h"
#include "level/ingredients/stations/cutting_ingredient.h"
#include "level/ingredients/stations/knife.h"
#include "level/liquid/water_bouancy.h"
#include "level/wand/move_spoon.h"

namespace {

/// From the table to where the board and the knife wait, out of sight.
const Vec3 kOffStage(0, 0, -10);

}  // namespace

// Board, knife and ingredient travel side by side for one second, and chopping is allowed only
// when the board has arrived.
void CuttingIngredient::MoveInCuttingBoard() {
  // BringKnife aims at wantedPos and wantedRot, which are worked out here for the first time.
  UpdateWantedKnifePivot();
  const Vec3 trStart = rb->Position();
  const Vec3 endPos = TablePoint() + kForward;
  const Vec3 cuttingBoardStartPos = endPos + kOffStage;
  cuttingBoard->SetPosition(cuttingBoardStartPos);
  cuttingBoard->Owner()->SetActive(true);
  for (const Ref<SceneObject>& part : {Owner(), cuttingBoard->Owner(), knife->Owner(), ingredient->Owner()}) {
    HandToLevel(part);
  }
  CameraPositions::LerpPosition(CameraPositions::CameraPosition::Table, 1);
  Level::Current()->MoveOutIngredientGroup();

  BringKnife(endPos);
  LiftOntoBoard(endPos);
  TweenBodies(
      1, easeInOut,
      [=, this](float t) {
        rb->MoveTo(Lerp(trStart, endPos, t));
        cuttingBoard->MoveTo(Lerp(cuttingBoardStartPos, endPos, t));
      },
      [this] {
        // Until now the knife flew by itself in world space. From here its position is local to
        // the station, as UpdateKnifeMovement sets it.
        knife->Owner()->SetParent(Owner());
        cuttingState = CuttingState::Cutting;
      });
}

void CuttingIngredient::BringKnife(Vec3 endPos) {
  const Vec3 knifeStartPos = endPos + kOffStage + Vec3(0, 3, 0);
  knife->Owner()->SetActive(true);
  Tween(1, easeInOut, [=, this](float t) {
    knife->Owner()->SetPosition(Lerp(knifeStartPos, endPos + wantedPos, t));
    knife->Owner()->SetRotation(Lerp(Quat(), wantedRot, t));
  });
}

// Both heights are differences, so it does not matter that the board is still off stage. With a
// board top 0.2 above the board's origin and a food origin 0.3 above its lowest point, the food's
// origin ends 0.5 above endPos and its underside on the board.
void CuttingIngredient::LiftOntoBoard(Vec3 endPos) {
  const Vec3 ingredientStart = ingredient->Position();
  const float boardTop = BoardCollider()->WorldBounds().Max().y - cuttingBoard->Position().y;
  const float originHeight = ingredientStart.y - ingredient->Get<Collider>()->WorldBounds().Min().y;
  const Vec3 ingredientMid = Lerp(ingredientStart, endPos, 0.5f) + Vec3(0, 2, 0);
  const Vec3 ingredientEnd = endPos + kUp * (boardTop + originHeight);
  const auto leg = [this](Vec3 from, Vec3 to) {
    return [=, this](float t) { ingredient->MoveTo(Lerp(from, to, t)); };
  };
  // Two legs of half a second, up and then down, match the board's one second.
  Tween(0.5f, easeInOut, leg(ingredientStart, ingredientMid),
        [=, this] { Tween(0.5f, easeInOut, leg(ingredientMid, ingredientEnd)); });
}

void CuttingIngredient::FinishedCutting() {
  // Stops OnFrame from starting another stroke during the pause.
  cuttingState = CuttingState::Wait;
  After(0.5f, [this] { CarryToPot(); });
}

void CuttingIngredient::CarryToPot() {
  CameraPositions::LerpPosition(CameraPositions::CameraPosition::Start, 1);
  Pieces rbObjs;
  // Takes the pieces out and leaves the shared list empty, for LetGo to fill with their new
  // bodies. Pieces destroyed in the meantime are skipped.
  for (const Ref<RigidBody>& body : std::exchange(cutPieces, {})) {
    if (body) {
      rbObjs.push_back(body->Owner());
      body->Owner()->SetParent(cuttingBoard->Owner());
      // Without bodies the pieces ride as children of the board, which itself becomes the
      // station's child and goes along to the pot.
      Destroy(body);
    }
  }
  cuttingBoard->Owner()->SetParent(Owner());
  // Hidden once it is off stage: as the station's child it would ride along to the pot and stay in view.
  Slide(knife->Owner(), kOffStage, 1, easeInOut, [this] { knife->Owner()->SetActive(false); });
  Travel(PotCenter() + Vec3(0, 9, 0), [=, this] { TipIn(rbObjs); });
}

void CuttingIngredient::TipIn(const Pieces& pieces) {
  MakeSplash(Owner(), pieces);
  After(0.1f, [pieces] { LetGo(pieces); });
  // Minimum takes the lower of the two frictions, so 0 here lets the pieces slide whatever their
  // own material is.
  BoardCollider()->material = {.friction = 0, .frictionCombine = FrictionCombine::Minimum};
  cuttingBoardAnim->SetEnabled(true);
  cuttingBoardAnim->Play("PourIn");
  After(2, [this] { TakeBoardAway(); });
}

// Gives the pieces back to physics while the board tips. They go to the level first, so they no
// longer hang on the board when it is taken away.
void CuttingIngredient::LetGo(const Pieces& pieces) {
  for (const Ref<SceneObject>& piece : pieces) {
    const Ref<RigidBody> body = piece->GetOrAdd<RigidBody>();
    body->interpolate = true;
    cutPieces.push_back(body);
    HandToLevel(piece);
    piece->Add<WaterBouancy>();
    MoveSpoon::objectsInCauldron.push_back(piece);
  }
}

void CuttingIngredient::TakeBoardAway() {
  Level::Current()->MoveInIngredientGroup();
  // The animator is stopped before the position is read, so that the move starts from where the
  // pouring left the board.
  cuttingBoardAnim->SetEnabled(false);
  const Vec3 cutStartPos = cuttingBoard->Position();
  TweenBodies(
      1, easeInOut,
      [=, this](float t) { cuttingBoard->MoveTo(Lerp(cutStartPos, cutStartPos + Vec3(10, 0, 0), t)); },
      [this] {
        cuttingBoard->Owner()->SetActive(false);
        // Undoes the handing over in MoveInCuttingBoard before the base class ends the ingredient.
        Owner()->SetParent(grabParent);
        EndedIngredient();
      });
}

Ref<Collider> CuttingIngredient::BoardCollider() const {
  return cuttingBoard->Owner()->GetInChildren<Collider>();
}

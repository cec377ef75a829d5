/*
 * Drags an ingredient with the pointer and decides on release whether it falls into the pot or
 * returns to its slot. OnFrame does the carrying and is switched on only between the grab and the
 * release. After that either Drop hands the body to the physics and Landed reports the end, or
 * SnapBack glides it home and SettleOnSlot gives it a new body. The delayed steps run through
 * WhileAlive, as the object may be destroyed in between.
 */
#include "level/ingredients/carried_ingredient.h"

#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "foundation/input/ray_cast_util.h"
#include "foundation/routines/routine_helper.h"
#include "level/flow/cauldron.h"
#include "level/flow/level.h"
#include "level/liquid/liquid.h"
#include "level/liquid/water_bouancy.h"
#include "level/wand/move_spoon.h"
#include "shell/game/game_manager.h"

namespace {

/// Let go nearer than this to the middle of the pot, it falls in.
constexpr float kDropRadius = 5;
constexpr float kCarryLimitX = 4;
constexpr float kCarryNearZ = -7;
constexpr float kCarryFarZ = 4.5f;
constexpr float kPullSeconds = 2.5f;
constexpr float kPullRate = 2;
constexpr float kSnapBackSeconds = 0.2f;
constexpr float kSettleSeconds = 0.05f;

/// Each axis turns backwards or not at all.
Vec3 RandomSpin() {
  Vec3 spin;
  for (int axis = 0; axis < 3; ++axis) {
    spin[axis] = 360.0f * static_cast<float>(Random().Int(-1, 1));
  }
  return spin;
}

}  // namespace

void CarriedIngredient::OnCreate() {
  IngredientBase::OnCreate();
  bouancy = Get<WaterBouancy>();
  bouancy->SetEnabled(false);
}

void CarriedIngredient::OnFirstFrame() {
  rb->SetKinematic(true);
  SetEnabled(false);
  MoveSpoon::StartRipples(Owner());
}

// Starts the target at the present position, so the first frame doesn't pull the ingredient
// towards an old one. GrabIngredient raises the target's height afterwards, which this would
// overwrite if it came later.
void CarriedIngredient::StartedIngredient() {
  startPos = Owner()->Position();
  wantedPosition = startPos;
  SetEnabled(true);
}

void CarriedIngredient::GrabIngredient(Action released, Action completed) {
  IngredientBase::GrabIngredient(std::move(released), std::move(completed));
  // The hit becomes the reference point for the drag. If the pointer's ray misses the plane, the
  // ingredient isn't picked up.
  if (RayCastUtil::YPlaneRaycast(RayCastUtil::PointerRay(cam), lastInputPos)) {
    StartedIngredient();
    grapParent = Owner()->Parent();
    isPickedUp = true;
    wantedPosition.y = Level::Current()->cauldron->ingredientOverCauldronY;
  }
}

void CarriedIngredient::OnFrame() {
  if (isPickedUp && Input::PointerReleased()) {
    isPickedUp = false;
    if (Length(OffsetFromPot()) < kDropRadius) {
      Drop();
    } else {
      SnapBack();
    }
  } else if (isPickedUp) {
    FollowPointer();
  }
  // Aims halfway to the target each time, which smooths the motion: from 4 units away it aims for
  // 2.
  rb->MoveTo(Lerp(rb->Position(), wantedPosition, 0.5f));
}

// Moves the target by the pointer's travel, not to the pointer, so the ingredient doesn't jump
// when grabbed off centre. At x = 3.5, a move of 1 gives 4.5, which is clamped to 4. After a miss
// the old reference point stays, so the next hit makes up the whole distance.
void CarriedIngredient::FollowPointer() {
  Vec3 hit;
  if (!RayCastUtil::YPlaneRaycast(RayCastUtil::PointerRay(cam), hit)) {
    return;
  }
  wantedPosition.x = Clamp(wantedPosition.x + hit.x - lastInputPos.x, -kCarryLimitX, kCarryLimitX);
  wantedPosition.z = Clamp(wantedPosition.z + hit.z - lastInputPos.z, kCarryNearZ, kCarryFarZ);
  lastInputPos = hit;
}

// Height is left out, so the drop radius is measured flat: an offset of (3, 6, 2) counts as about
// 3.6 and falls in.
Vec3 CarriedIngredient::OffsetFromPot() const {
  return ProjectOnPlane(rb->Position() - Level::Current()->liquid->Owner()->Position(), kUp);
}

void CarriedIngredient::Drop() {
  bouancy->SetEnabled(true);
  MoveSpoon::objectsInCauldron.push_back(Owner());
  rb->SetKinematic(false);
  rb->useGravity = true;
  rb->SetAngularVelocity(RandomSpin());
  SetEnabled(false);

  // A quick stir destroys the ingredient before the pull has ended.
  const Bodies bodies = Owner()->GetAllInChildren<RigidBody>();
  RoutineHelper::Lerp(kPullSeconds, WhileAlive([this, bodies](float) { PullToMiddle(bodies); }), {}, false,
                      true);
  // Comes while the pull, which lasts 2.5 seconds, is still going on.
  RoutineHelper::DelayedCall(1, WhileAlive([this] { Landed(); }));
}

// The speed grows with the distance: 1.5 units off centre gives 3 units a second back. All parts
// get the same sideways velocity, taken from the main body, so they stay together. Falling is kept
// and rising is cut to 0.
void CarriedIngredient::PullToMiddle(const Bodies& bodies) {
  const Vec3 pull = OffsetFromPot() * -kPullRate;
  for (const Ref<RigidBody>& body : bodies) {
    if (body) {
      body->SetVelocity({pull.x, std::min(0.0f, body->Velocity().y), pull.z});
    }
  }
}

void CarriedIngredient::Landed() {
  if (!GameManager::miniLevelEventsForGroups) {
    GameManager::Instance()->MiniLevelStarted(Name());
  }
  EndedIngredient();
}

void CarriedIngredient::SnapBack() {
  SetEnabled(false);
  const Bodies bodies = Owner()->GetAllInChildren<RigidBody>(Inactive::Include);
  // Held still for the glide, so that loose parts don't swing; SettleOnSlot frees them again.
  for (const Ref<RigidBody>& body : bodies) {
    body->SetKinematic(true);
  }
  const auto glide = [this, from = rb->Position()](float t) {
    rb->MoveTo(Lerp(from, grapParent->Position(), t));
  };
  const auto arrive = [this, bodies] {
    Destroy(rb);
    RoutineHelper::DelayedCall(kSettleSeconds, WhileAlive([this, bodies] { SettleOnSlot(bodies); }));
  };
  RoutineHelper::Lerp(kSnapBackSeconds, WhileAlive(glide), WhileAlive(arrive), false, true);
}

// The old main body is gone by now, so the joint has to be tied to the new one before the parts
// are freed. The list may still hold the destroyed body, which the check skips; the new one isn't
// in it and stays kinematic.
void CarriedIngredient::SettleOnSlot(const Bodies& bodies) {
  rb = Owner()->Add<RigidBody>();
  rb->SetKinematic(true);
  rb->interpolate = true;
  wantedPosition = grapParent->Position();
  Owner()->SetParent(grapParent);
  rb->SetPosition(wantedPosition);
  if (const Ref<Joint> joint = Owner()->GetInChildren<Joint>()) {
    joint->connectedBody = rb;
  }
  for (const Ref<RigidBody>& body : bodies) {
    if (body) {
      body->SetKinematic(false);
    }
  }
  RoutineHelper::DelayedCall(kSettleSeconds, WhileAlive([this] { CallIfSet(onRelease); }));
}

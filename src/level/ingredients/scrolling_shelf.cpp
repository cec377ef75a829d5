#include "level/ingredients/scrolling_shelf.h"

#include "engine/core/lists.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "foundation/input/ray_cast_util.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_animation.h"

namespace {

/// In screen heights: a shorter move is still a tap.
constexpr float kGestureDistance = 0.035f;
/// A swipe rises less than this for each unit that it goes sideways.
constexpr float kSwipeSlope = 0.75f;
/// In world units for each screen height of the swipe.
constexpr float kSlowestScroll = 40;
constexpr float kScrollPerShelfLength = 1.75f;
constexpr float kEasing = 0.65f;

}  // namespace

void ScrollingShelf::Describe(Fields& fields) {
  fields.Value("ingredientPositions", ingredientPositions);
}

void ScrollingShelf::OnCreate() {
  rb = Owner()->Add<RigidBody>();
  rb->SetKinematic(true);
  rb->interpolate = true;
  SetEnabled(false);
  tablePosition =
      Level::Current()->ingredientAnimation->Anchor(IngredientPosition::TablePosition)->Position();
}

void ScrollingShelf::ExtendSlots(int count) {
  while (Count(ingredientPositions) < count) {
    const Vec3 last = ingredientPositions.back()->Position();
    const Vec3 beforeLast = ingredientPositions.at(ingredientPositions.size() - 2)->Position();
    ingredientPositions.push_back(SceneObject::Create("Slot", Owner()));
    ingredientPositions.back()->SetPosition(last + (last - beforeLast));
  }
}

void ScrollingShelf::TakeInput() {
  hasBeenStarted = true;
  wantedPosition = rb->Position();
  SetEnabled(true);
}

void ScrollingShelf::OnPhysicsStep() {
  rb->MoveTo(Lerp(rb->Position(), wantedPosition, kEasing));
}

void ScrollingShelf::OnFrame() {
  if (RayCastUtil::IsMouseDown()) {
    Press();
  }
  if (Input::PointerHeld()) {
    Hold();
  }
  if (Input::PointerReleased()) {
    Release();
  }
}

void ScrollingShelf::Press() {
  startInputPos = Input::PointerPosition();
  lastInputPos = startInputPos;
  checkForSwipe = true;
  isSwiping = false;
  Touch(RayCastUtil::GetClickedOnObject());
}

void ScrollingShelf::Hold() {
  const Vec2 pointer = Input::PointerPosition();
  const auto height = static_cast<float>(Screen::Height());
  const Vec2 travel = (pointer - startInputPos) / height;
  if (checkForSwipe && Length(travel) > kGestureDistance) {
    checkForSwipe = false;
    isSwiping = kSwipeSlope * std::abs(travel.x) > std::abs(travel.y);
  }
  if (isSwiping) {
    Scroll((pointer.x - lastInputPos.x) / height);
  } else if (!checkForSwipe) {
    DragTouched();
  }
  lastInputPos = pointer;
}

void ScrollingShelf::Release() {
  if (checkForSwipe) {
    TapTouched();
  }
  checkForSwipe = false;
  isSwiping = false;
  ForgetTouched();
}

void ScrollingShelf::Scroll(float screenHeights) {
  const auto slotX = [this](int index) { return ingredientPositions.at(index)->Position().x; };
  const int count = Count(ingredientPositions);
  const float speed = std::max(kScrollPerShelfLength * std::abs(slotX(0) - slotX(count - 1)), kSlowestScroll);
  // With only two slots the second lies beyond the last but one: the range would be negative, and the
  // clamp would throw the shelf past the table.
  const float range = std::max(0.0f, slotX(count - 2) - slotX(1));
  wantedPosition = rb->Position();
  wantedPosition.x =
      Clamp(wantedPosition.x + speed * screenHeights, tablePosition.x - range, tablePosition.x);
}

/*
 * Drives the shelf and the wand tray with the pointer alone. BringIntoView is the common ground:
 * it swipes until an item is near the middle and finds a pixel where a press reaches it, and
 * unlocking, picking up and choosing a wand all start from that pixel. Success is read from the
 * game's state, such as the shelf closing, not from the gesture. A level has to be current for any
 * of these calls.
 */
#include "playtest/moves/shelf.h"

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/save/player_data.h"
#include "level/flow/level.h"
#include "level/ingredients/grouped_ingredients.h"
#include "level/ingredients/ingredient_base.h"
#include "level/wand/grouped_wands.h"
#include "level/wand/wand.h"

namespace {

/// In screen heights: enough for the shelf to take a move for a gesture.
constexpr float kGesture = 0.05f;

float ScreenHeight() {
  return static_cast<float>(Screen::Height());
}

/// The middle of one of the item's colliders, if nothing else is in front of it there.
std::optional<Vec2> PressPointOf(Ref<SceneObject> item) {
  // One collider's centre may be covered while another's is free, so each is tried. The ray has to
  // hit the item or a descendant of it.
  for (const Ref<Collider>& collider : item->GetAllInChildren<Collider>()) {
    const Vec2 pixel = PixelOf(collider->WorldBounds().center);
    const std::optional<RayHit> hit = Physics::CastRay(Camera::Main()->ScreenPointToRay(pixel));
    if (IsClear(pixel) && hit && hit->collider->Owner()->IsSelfOrDescendantOf(item)) {
      return pixel;
    }
  }
  return std::nullopt;
}

/// A slow swipe that lets go once the item is near the middle, or the finger near the edge.
void SwipeTowards(Player& player, Ref<SceneObject> item) {
  const auto offCentre = [item] { return item->Position().x; };
  // An item at x = 10 gives direction -1: the finger goes down at 0.8 of the width, on the item's
  // own row, and moves left until x is no more than 2.
  const float direction = -Sign(offCentre());
  player.Press({PixelAt(0.5f - 0.3f * direction, 0).x, PixelOf(item).y});
  const Vec2 step(direction * 0.004f * ScreenHeight(), 0);
  // Looks four steps ahead, so that the finger lifts before it would leave the screen.
  while (offCentre() * direction < -2 && IsOnScreen(player.Pointer() + 4.0f * step)) {
    player.MoveTo(player.Pointer() + step);
  }
  player.Release();
  player.Wait(0.2);
}

}  // namespace

bool IsShelfOpen() {
  const Ref<GroupedIngredients> shelf = Level::Current()->groupedIngredients;
  return shelf && shelf->IsRunning();
}

bool IsWandTrayOpen() {
  const Ref<GroupedWands> tray = Level::Current()->groupedWands;
  return tray && tray->IsRunning();
}

std::vector<Ref<IngredientBase>> IngredientsOnShelf() {
  // A copy, so the level's own list keeps its used and vanished entries.
  std::vector<Ref<IngredientBase>> left = Level::Current()->groupedIngredients->ingredients;
  std::erase_if(left, [](Ref<IngredientBase> ingredient) { return !ingredient || ingredient->IsDone(); });
  return left;
}

Ref<IngredientBase> FindOnShelf(const std::string& name) {
  for (const Ref<IngredientBase>& ingredient : IngredientsOnShelf()) {
    if (ingredient->Name() == name) {
      return ingredient;
    }
  }
  return nullptr;
}

Vec2 BringIntoView(Player& player, Ref<SceneObject> item) {
  // Wider than the 2 at which a swipe lets go, so the shelf may drift back by up to 2.8 without
  // another swipe.
  constexpr float kWellInView = 4.8f;
  player.KeepOn(
      "scrolling to " + item->Name(), [&] { SwipeTowards(player, item); },
      [item] { return std::abs(item->Position().x) < kWellInView; });
  player.WaitUntil(item->Name() + " to be in reach", [item] { return PressPointOf(item).has_value(); });
  // The wait has just found such a pixel and nothing is played in between, so there is a value to
  // take.
  return *PressPointOf(item);
}

void UnlockOnShelf(Player& player, Ref<IngredientBase> ingredient) {
  player.Tap(BringIntoView(player, ingredient->Owner()));
  player.WaitUntil(ingredient->Name() + " to be unlocked", [ingredient] { return ingredient->IsUnlocked(); });
}

void PickUp(Player& player, Ref<IngredientBase> ingredient) {
  if (!ingredient->IsUnlocked()) {
    UnlockOnShelf(player, ingredient);
  }
  // Looked up afresh, since the shelf may have moved during the unlocking. The shelf closing is
  // the sign that the ingredient is in hand.
  player.Press(BringIntoView(player, ingredient->Owner()));
  player.MoveTo(player.Pointer() + Vec2(0, kGesture * ScreenHeight()), 0.15);
  player.WaitUntil(
      ingredient->Name() + " to be picked up", [] { return !IsShelfOpen(); }, 1);
}

void ChooseWand(Player& player, const std::string& name) {
  // Comes first because the tray's wands are read through groupedWands, which may be null until
  // then.
  player.WaitUntil("the wand tray", IsWandTrayOpen);
  const std::vector<Ref<Wand>> wands = Level::Current()->groupedWands->wands;
  const auto wanted = std::ranges::find_if(wands, [&name](Ref<Wand> wand) {
    // Without a name, the first unlocked wand fits. A named wand fits even when locked.
    return name.empty() ? PlayerData::IsWandUnlocked(wand->Name()) : wand->Name() == name;
  });
  player.Expect(wanted != wands.end(), "the wand " + name + " on the tray");
  player.Tap(BringIntoView(player, (*wanted)->Owner()));
  player.WaitUntil((*wanted)->Name() + " to be chosen", [] { return !IsWandTrayOpen(); }, 1);
}

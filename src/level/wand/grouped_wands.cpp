/*
 * Fills the tray with a copy of each catalogue wand and hangs a lock or "new" tag where one is
 * due. A touch is remembered only if it lands on one of these copies, so SetupWands must run
 * before wands can be chosen. Choosing pays if needed, saves the choice, hands the wand to the
 * callback given to StartGroup, and sends the tray away to be destroyed.
 */
#include "level/wand/grouped_wands.h"

#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/ingredients/shelf_tags.h"
#include "level/wand/wand.h"

namespace {

/// A wand's origin is its handle, so it starts this far before its slot.
constexpr float kHandleOffset = 1.5f;
constexpr float kTappableRadius = 1;

// A locked wand shows its lock even if it was never used, with a price only if it can be bought.
// An unlocked wand that has been used gets no tag.
void HangTag(Ref<Wand> wand) {
  const Ref<LevelAssets> assets = LevelAssets::Instance();
  if (!PlayerData::IsWandUnlocked(wand->Name())) {
    wand->lockCanvas = ShelfTags::Hang(assets->lockCanvas, wand->Owner(), {0, 1.5f, kHandleOffset});
    ShelfTags::ShowLock(wand->lockCanvas,
                        wand->purchasable ? std::optional(wand->crystalPrice) : std::nullopt);
  } else if (!PlayerData::HasUsedWand(wand->Name())) {
    wand->newTag = ShelfTags::Hang(assets->newTagCanvas, wand->Owner());
  }
}

// Does not check the balance itself; ClickedWand calls it only after IsUsable has passed.
void Buy(Ref<Wand> wand) {
  PlayerData::UnlockWand(wand->Name());
  PlayerData::SetManaCrystals(PlayerData::ManaCrystals() - wand->crystalPrice);
  ShelfTags::Burst(wand->lockCanvas);
}

}  // namespace

void GroupedWands::SetupWands() {
  const std::vector<Ref<Wand>>& templates = MeshAssets::Instance()->wands;
  // The loop indexes the slots by template, so there must be at least one slot for each wand.
  ExtendSlots(Count(templates));
  for (int i = 0; i < Count(templates); ++i) {
    const Ref<SceneObject> slot = ingredientPositions[i];
    const Ref<Wand> wand =
        Instantiate(templates[i], slot->Position() - kForward * kHandleOffset, Quat(), slot);
    wand->Owner()->SetLocalScale(wand->Owner()->LocalScale() * wandScaleInGroup);
    // Only for the tray: ClickedWand puts the authored radius back.
    wand->col->radius = kTappableRadius;
    wands.push_back(wand);
    HangTag(wand);
  }
}

void GroupedWands::StartGroup(std::function<void(Ref<Wand>)> onSelected) {
  onSelectedWand = std::move(onSelected);
  TakeInput();
}

void GroupedWands::Touch(Ref<SceneObject> object) {
  const Ref<Wand> wand = object ? object->GetInParent<Wand>() : nullptr;
  // The wand that has just stirred may still be in view, and its model is thrown away once a wand is chosen.
  touchedWand = Contains(wands, wand) ? wand : nullptr;
}

void GroupedWands::ForgetTouched() {
  touchedWand = nullptr;
}

void GroupedWands::DragTouched() {
  // Dragging a touched wand chooses it just as a tap does.
  TapTouched();
}

void GroupedWands::TapTouched() {
  if (touchedWand) {
    ClickedWand(touchedWand);
  }
}

void GroupedWands::ClickedWand(Ref<Wand> clickedWand) {
  // This also lets through a locked wand that is affordable, which is then paid for below. With a
  // price of 50, a player with 60 crystals keeps 10, and one with 40 gets no reaction.
  if (!clickedWand->IsUsable()) {
    return;
  }
  if (!PlayerData::IsWandUnlocked(clickedWand->Name())) {
    Buy(clickedWand);
  }
  clickedWand->col->radius = clickedWand->startRadius;
  SetEnabled(false);

  const Ref<Level> level = Level::Current();
  // Takes the wand out of its slot, so that it is not destroyed along with the tray.
  clickedWand->Owner()->SetParent(level->Owner());
  for (const Ref<Canvas>& tag : {clickedWand->lockCanvas, clickedWand->newTag}) {
    if (tag) {
      tag->Owner()->SetActive(false);
    }
  }
  // Saved before the callback, which can therefore already read this wand as the selected one.
  PlayerData::SetSelectedWand(clickedWand->Name());
  PlayerData::UseWand(clickedWand->Name());
  CallIfSet(onSelectedWand, clickedWand);
  level->ingredientAnimation->Move(rb, IngredientPosition::StartPosition,
                                   [tray = Owner()] { Destroy(tray); });
}

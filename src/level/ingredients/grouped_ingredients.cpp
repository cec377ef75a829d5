/*
 * Fills a scrolling shelf with ingredients and turns the player's gestures into picks, purchases
 * or video offers. Setup or SetupBrewletMerge places the items, and StartGroup then tags them and
 * starts reading the pointer. A press stores what was hit in touchedIngredient, and the drag or
 * tap that follows takes it out again and decides what becomes of it. A pick switches the shelf
 * off while the mini-game runs; its two callbacks report either a return to the shelf or an
 * ingredient that is in the pot.
 */
#include "level/ingredients/grouped_ingredients.h"

#include "engine/core/lists.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/flow/level_screens.h"
#include "level/ingredients/drop_ingredient.h"
#include "level/ingredients/ingredient_shop.h"
#include "level/ingredients/shelf_tags.h"
#include "level/liquid/liquid.h"
#include "shell/game/game_manager.h"

namespace {

std::string MiniLevelName(int groupIdx) {
  const std::vector<std::string> names = {"pour liquid", "first ingredients", "second ingredients"};
  return HasIndex(names, groupIdx) ? names[groupIdx] : "";
}

// An ingredient that wants no bar leaves the display as it is, whereas the Hidden kind actively
// hides the ingredient bar.
void ShowProgressBarOf(Ref<IngredientBase> ingredient) {
  if (!ingredient->ShowProgressBar()) {
    return;
  }
  switch (ingredient->ProgressBarKind()) {
    case IngredientBase::ProgressBar::Ingredient:
      IngameDisplay()->ShowIngredientProgressBar();
      break;
    case IngredientBase::ProgressBar::Cauldron:
      IngameDisplay()->ShowIngredientProgressBarCauldron();
      break;
    case IngredientBase::ProgressBar::Hidden:
      IngameDisplay()->HideIngredientProgressBar();
      break;
  }
}

void HideProgressBars() {
  IngameDisplay()->HideIngredientProgressBar();
  IngameDisplay()->HideIngredientProgressBarCauldron();
}

}  // namespace

void GroupedIngredients::Setup(const IngredientGroup& group, int pageIdx) {
  ingredientGroup = group;
  std::vector<IngredientId> ids = group.ingredients;
  // Works on a copy, so ingredientGroup keeps its own order. Stable, so that order also holds
  // within both halves: A locked, B unlocked, C locked, D unlocked becomes B, D, A, C.
  std::stable_partition(ids.begin(), ids.end(),
                        [](const IngredientId& id) { return PlayerData::IsIngredientUnlocked(id.name); });
  ExtendSlots(Count(ids));
  // The index counts through the sorted list and also names the slot. An ingredient already in the
  // pot is skipped but still uses up its index, so its slot stays empty and the others do not
  // close up.
  for (int i = Level::kIngredientsPerPage * pageIdx; i < Count(ids); ++i) {
    if (Contains(Level::Current()->addedIngredients, ids[i].name)) {
      continue;
    }
    const Ref<SceneObject> slot = ingredientPositions[i];
    ingredients.push_back(Instantiate(ids[i].Ingredient(), slot->Position(), Quat(), slot));
    ingredients.back()->SetColors(0);
  }
}

void GroupedIngredients::SetupBrewletMerge(int tier) {
  std::vector<int> ids;
  for (const auto& brewlet : PlayerData::GetSavedBrewlets()->brewlets) {
    if (brewlet->tier == tier && !Contains(Level::Current()->addedBrewletIds, brewlet->brewletId)) {
      ids.push_back(brewlet->brewletId);
    }
  }
  const Ref<IngredientBase> standIn = LevelAssets::GetIngredient("TestBrewletIngredient");
  ExtendSlots(Count(ids));
  for (int i = 0; i < Count(ids); ++i) {
    const Ref<SceneObject> slot = ingredientPositions[i];
    ingredients.push_back(Instantiate(standIn, slot->Position(), slot->Rotation(), slot));
    ingredients.back()->SetBrewletIdx(ids[i]);
  }
}

void GroupedIngredients::StartGroup() {
  // Has to come before TakeInput, which sets hasBeenStarted. A shelf that is started again
  // therefore reports no second start.
  if (!hasBeenStarted && GameManager::miniLevelEventsForGroups) {
    GameManager::Instance()->MiniLevelStarted(MiniLevelName(Level::Current()->currentIngredientGroupIdx));
  }
  TakeInput();
  // A used one that is back on its slot is tagged again too.
  for (const Ref<IngredientBase>& ingredient : ingredients) {
    if (ingredient) {
      ShelfTags::Refresh(ingredient);
    }
  }
}

bool GroupedIngredients::HasAnythingToPick() const {
  return std::ranges::any_of(ingredients, [](Ref<IngredientBase> ingredient) {
    if (!ingredient || ingredient->IsDone()) {
      return false;
    }
    // A video does not count: it may never be ready.
    return ingredient->IsUnlocked() ||
           (ingredient->isPurchasable && ingredient->crystalPurchasePrice <= PlayerData::ManaCrystals());
  });
}

void GroupedIngredients::Touch(Ref<SceneObject> object) {
  const Ref<IngredientBase> ingredient = object ? object->GetInParent<IngredientBase>() : nullptr;
  // The price is not compared here, so a tap on something too dear still reaches
  // IngredientShop::Buy, which tells the player.
  const bool answers = ingredient && !ingredient->IsDone() &&
                       (ingredient->IsUnlocked() || ingredient->isPurchasable || ingredient->isUnlockWithRV);
  touchedIngredient = answers ? ingredient : nullptr;
}

void GroupedIngredients::ForgetTouched() {
  touchedIngredient = nullptr;
}

void GroupedIngredients::DragTouched() {
  // Hold calls this in every frame of a drag. Emptying the field on the first call keeps the later
  // ones from grabbing the ingredient again.
  const Ref<IngredientBase> ingredient = std::exchange(touchedIngredient, nullptr);
  if (ingredient && ingredient->IsUnlocked()) {
    GrabIngredient(ingredient);
  }
}

void GroupedIngredients::TapTouched() {
  const Ref<IngredientBase> ingredient = std::exchange(touchedIngredient, nullptr);
  if (!ingredient) {
    return;
  }
  // One that is locked and offered only for a video, while videos are off, answers a tap as it does a drag:
  // not at all, rather than going in for free.
  if (ingredient->IsUnlocked()) {
    if (!ingredient.As<DropIngredient>()) {
      GrabIngredient(ingredient);
    }
  } else if (ingredient->isUnlockWithRV && LevelAssets::Funnel()->unlockIngredientsWithRV) {
    // Tested before the price, so an ingredient that offers both goes for a video while the funnel
    // has videos on, and for crystals otherwise.
    IngredientShop::OfferVideo(ingredient);
  } else if (ingredient->isPurchasable) {
    IngredientShop::Buy(ingredient);
  }
}

void GroupedIngredients::GrabIngredient(Ref<IngredientBase> ingredient) {
  ShowProgressBarOf(ingredient);
  // Keeps the shelf from reading the pointer, and so from scrolling or picking, while the
  // mini-game uses it.
  SetEnabled(false);
  const Ref<Liquid> liquid = Level::Current()->liquid;
  liquid->SetFirstIngredient(*ingredient->ingredientTextureId.IngredientTexture());
  liquid->Mix2ndChannel();

  const auto released = [this] {
    SetEnabled(true);
    HideProgressBars();
  };
  // Unlike `released`, this does not switch the shelf back on; StartGroup does so through
  // TakeInput.
  const auto completed = [ingredient] {
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_in);
    Level::Current()->EndedIngredient(ingredient);
    HideProgressBars();
  };
  ingredient->GrabIngredient(WhileAlive(released), WhileAlive(completed));
}

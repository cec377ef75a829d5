/*
 * Builds the tags over an ingredient from its current state and stores them in the ingredient's
 * own fields. Refresh clears the old ones and hangs new copies of the level's templates, so it can
 * be called again whenever a lock, price or ad may have changed. Burst is the way out for a lock
 * or video tag once the ingredient is unlocked.
 */
#include "level/ingredients/shelf_tags.h"

#include "engine/core/text.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_base.h"
#include "publisher/glue/ad_manager.h"

namespace {

void Remove(Ref<Canvas>& tag) {
  if (tag) {
    Destroy(tag->Owner());
  }
  // Emptied through the reference because Refresh sets only the fields whose tags still fit; the
  // others must not keep a destroyed canvas.
  tag = nullptr;
}

std::string PriceText(int price) {
  const bool isShort = PlayerData::ManaCrystals() < price;
  // With 20 crystals a price of 30 gives "<sprite=2><color=red>30</color>"; with 30 crystals it
  // gives "<sprite=2>30".
  return Format(isShort ? "<sprite=2><color=red>{0}</color>" : "<sprite=2>{0}", price);
}

}  // namespace

void ShelfTags::Refresh(Ref<IngredientBase> ingredient) {
  const Ref<LevelAssets> assets = LevelAssets::Instance();
  const Ref<SceneObject> item = ingredient->Owner();
  Remove(ingredient->rarityCanvas);
  Remove(ingredient->lockCanvas);
  Remove(ingredient->unlockRVCanvas);
  Remove(ingredient->newIngredientCanvas);

  const bool isLocked = !ingredient->IsUnlocked();
  // The video tag needs an ad that is ready at this moment. Without one, a locked ingredient falls
  // through to the lock tag, with its price if it can be bought.
  if (ZNTOOL::AdManager::Instance()->IsAdReady(ZNTOOL::ADNAME::item_mfzs) && ingredient->isUnlockWithRV &&
      isLocked) {
    ingredient->unlockRVCanvas = Hang(assets->unlockRVCanvas, item);
  } else if (ingredient->IsUnlockableAnyType() && isLocked) {
    ingredient->lockCanvas = Hang(assets->lockCanvas, item);
    ShowLock(ingredient->lockCanvas,
             ingredient->isPurchasable ? std::optional(ingredient->crystalPurchasePrice) : std::nullopt);
  }

  ingredient->rarityCanvas = Hang(assets->rarityCanvas, item);
  for (const Ref<SceneObject>& badge : ingredient->rarityCanvas->Owner()->Children()) {
    // The badges are matched by position, so their order in the template has to follow the values
    // of the rarity enum.
    badge->SetActive(badge->SiblingIndex() == static_cast<int>(ingredient->prizeContribution.rarity));
  }
  if (PlayerData::IsNewIngredient(ingredient->Name())) {
    ingredient->newIngredientCanvas = Hang(assets->newTagCanvas, item);
  }
}

Ref<Canvas> ShelfTags::Hang(Ref<Canvas> tagTemplate, Ref<SceneObject> item, Vec3 localPosition) {
  const Ref<Canvas> tag = Instantiate(tagTemplate, item);
  const Ref<Camera> camera = Camera::Main();
  tag->SetCamera(camera);
  tag->Owner()->SetLocalPosition(localPosition);
  // Turned once, when it is hung; nothing here follows a camera that turns later.
  tag->Owner()->SetRotation(LookRotation(camera->Owner()->Forward()));
  return tag;
}

void ShelfTags::ShowLock(Ref<Canvas> lock, std::optional<int> price) {
  const Ref<SceneObject> tag = lock->Owner();
  // The label and the image are searched among inactive objects too, since either may be switched
  // off at the time. The template must have both, and its second child shows only with a price.
  const Ref<Label> text = tag->GetInChildren<Label>(Inactive::Include);
  text->SetText(price ? PriceText(*price) : "");
  text->Owner()->SetActive(price.has_value());
  tag->Child(1)->SetActive(price.has_value());
  tag->GetInChildren<Image>(Inactive::Include)->Owner()->SetActive(!price);
}

void ShelfTags::Burst(Ref<Canvas> tag) {
  if (const Ref<ParticleEmitter> sparkles = tag->Owner()->GetInChildren<ParticleEmitter>()) {
    // Under the level, so that they go with it.
    sparkles->Owner()->SetParent(Level::Current()->Owner());
    sparkles->Play();
  }
  // Comes after the particles have moved out, as hiding the tag would hide whatever still hangs
  // below it.
  tag->Owner()->SetActive(false);
}

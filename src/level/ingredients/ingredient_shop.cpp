/*
 * Takes payment for a locked ingredient and unlocks it. Buy checks and deducts crystals at once,
 * while OfferVideo waits for the video's result; both then end in HandOver, which saves the
 * unlock, reports the payment and plays the sound.
 */
#include "level/ingredients/ingredient_shop.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/player_data.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_base.h"
#include "level/ingredients/shelf_tags.h"
#include "publisher/glue/tj.h"
#include "publisher/pay/tool_manager.h"

namespace {

/// As analytics numbers them.
enum class Payment { Crystals = 1, Video = 2 };

void UnlockIngredient(Ref<IngredientBase> ingredient) {
  // The unlock is saved along with the tag that bursts, so one must be hanging. ShelfTags::Refresh
  // hangs at most one of these two, which makes it a single save.
  for (const Ref<Canvas>& tag : {ingredient->lockCanvas, ingredient->unlockRVCanvas}) {
    if (tag) {
      ShelfTags::Burst(tag);
      PlayerData::UnlockIngredient(ingredient->Name(), true, Level::Current()->currentIngredientGroupIdx + 1);
    }
  }
}

void HandOver(Ref<IngredientBase> ingredient, Payment payment) {
  UnlockIngredient(ingredient);
  TJ::Self_Mix_Buy(Format("{0}_{1}", ingredient->IconName(), static_cast<int>(payment)));
  ZNTOOL::AudioManager::OpenAudio(AudioType::mix_buy);
}

}  // namespace

void IngredientShop::Buy(Ref<IngredientBase> ingredient) {
  // The exact price is enough: 50 crystals buy an ingredient for 50 and leave 0.
  if (PlayerData::ManaCrystals() < ingredient->crystalPurchasePrice) {
    LogError("Not enough crystals");
    Zn::ToolManager::Instance()->ShowToast("钻石不足");
    return;
  }
  LogError("purchased: " + ingredient->Name());
  PlayerData::SetManaCrystals(PlayerData::ManaCrystals() - ingredient->crystalPurchasePrice);
  HandOver(ingredient, Payment::Crystals);
}

void IngredientShop::OfferVideo(Ref<IngredientBase> ingredient) {
  ingredient->UnlockWithRV(ingredient->WhileAlive([ingredient](bool watched) {
    if (watched) {
      HandOver(ingredient, Payment::Video);
    }
  }));
}

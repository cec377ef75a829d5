/*
 * Plays one sound when the ingredient is grabbed and another when it lands, each after the carried
 * ingredient's own handling has run.
 */
#include "level/ingredients/drop_ingredient.h"

#include "foundation/audio/audio_manager.h"

void DropIngredient::GrabIngredient(Action released, Action completed) {
  CarriedIngredient::GrabIngredient(std::move(released), std::move(completed));
  ZNTOOL::AudioManager::OpenAudio(AudioType::mix_get);
}

void DropIngredient::Landed() {
  CarriedIngredient::Landed();
  ZNTOOL::AudioManager::OpenAudio(AudioType::mix_in);
}

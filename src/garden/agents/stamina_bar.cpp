/*
 * Feeds one stamina value to the fill image and to the smilies, at most one of which is on.
 */
#include "garden/agents/stamina_bar.h"

#include "engine/assets/fields.h"
#include "engine/core/lists.h"
#include "engine/ui/image.h"

namespace {

constexpr int kMoods = 3;

int MoodOf(float stamina) {
  // Exactly 0.5 is already mood 1, and exactly 0.25 is mood 2.
  if (stamina > 0.5f) {
    return 0;
  }
  return stamina > 0.25f ? 1 : 2;
}

}  // namespace

void StaminaBar::Describe(Fields& fields) {
  fields.Value("fill", fill);
  fields.Value("fillParent", fillParent);
  fields.Value("smilies", smilies);
}

void StaminaBar::SetProgress(float v, bool isRecharging) {
  fill->SetFillAmount(v);
  fillParent->SetActive(isRecharging);
  // With fewer than three smilies none is shown.
  const bool showsMood = !isRecharging && Count(smilies) >= kMoods;
  for (int i = 0; i < Count(smilies); ++i) {
    smilies[i]->SetActive(showsMood && i == MoodOf(v));
  }
}

/*
 * Answers a tap with one sound, taken from `clipName` or, when that is empty, from `defaultClip`.
 */
#include "foundation/screens/button_click.h"

#include "engine/ui/button.h"
#include "foundation/audio/sound_manager.h"

void ButtonClick::Describe(Fields& fields) {
  fields.Value("clipName", clipName);
  fields.Value("defaultClip", defaultClip);
}

void ButtonClick::OnPointerClick(const PointerEvent&) {
  if (!button) {
    button = Get<Button>();
  }
  // An object with no button still plays its sound.
  if (!button || button->IsInteractable()) {
    SoundManager::PlaySound(clipName.empty() ? defaultClip : clipName);
  }
}

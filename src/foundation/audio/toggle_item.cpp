/*
 * Shows the icon of the saved switch on the first frame, and at a click plays the click cue, flips
 * the switch through AudioSave and shows the icon again.
 */
#include "foundation/audio/toggle_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manager.h"

void ToggleItem::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("type", type);
  fields.Value("toggleIcon", toggleIcon);
  fields.Value("iconOn", iconOn);
  fields.Value("iconOff", iconOff);
}

void ToggleItem::InitIcon() {
  toggleIcon->SetSprite(GetState() ? iconOn : iconOff);
}

void ToggleItem::ClickToggle() {
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
  AudioSave::SetAudio(type);
  // Reads the switch back, so it must follow SetAudio.
  InitIcon();
}

void ToggleItem::OnFirstFrame() {
  InitIcon();
  click = Get<Button>();
  click->clicked.Add(WhileAlive([this] { ClickToggle(); }));
}

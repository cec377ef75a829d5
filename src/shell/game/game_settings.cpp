/*
 * Lists the settings' fields by name for the engine, with each nested group describing its own
 * members.
 */
#include "shell/game/game_settings.h"

void GameSettings::InGameSettings::Describe(Fields& fields) {
  fields.Value("delayBeforeUI", delayBeforeUI);
  fields.Value("delayBeforeWinUI", delayBeforeWinUI);
}

void GameSettings::CameraFocusSettings::Describe(Fields& fields) {
  fields.Value("cameraMinOrtho", cameraMinOrtho);
  fields.Value("cameraMaxOrtho", cameraMaxOrtho);
  fields.Value("cameraDampX", cameraDampX);
  fields.Value("cameraDampY", cameraDampY);
  fields.Value("cameraDampOrtho", cameraDampOrtho);
}

// Names the same four groups as GameSettings::Describe, so a group added to one list and not the
// other would leave the two out of step.
void GameSettings::SavedSettings::Describe(Fields& fields) {
  fields.Value("ingame", ingame);
  fields.Value("player", player);
  fields.Value("cameraFocus", cameraFocus);
  fields.Value("sound", sound);
}

void GameSettings::Describe(Fields& fields) {
  fields.Value("ingame", ingame);
  fields.Value("player", player);
  fields.Value("cameraFocus", cameraFocus);
  fields.Value("sound", sound);
}

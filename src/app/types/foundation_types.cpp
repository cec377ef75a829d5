#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "foundation/audio/audio_item.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_source_ctrl.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/audio/haptic_feedback_toggle.h"
#include "foundation/audio/haptic_feedback_ui_button.h"
#include "foundation/audio/mono_audio.h"
#include "foundation/audio/toggle_item.h"

namespace {

void RegisterSoundsAndHaptics() {
  TypeRegistry::Add<AudioItem>();
  TypeRegistry::Add<AudioSourceCtrl>();
  TypeRegistry::Add<HapticFeedbackToggle>();
  TypeRegistry::Add<HapticFeedbackUIButton>();
  TypeRegistry::Add<MonoAudio>();
  TypeRegistry::Add<QuillfernExtension::HapticFeedbackController>();
  TypeRegistry::Add<ToggleItem>();
  TypeRegistry::Add<ZNTOOL::AudioManager>();
}

}  // namespace

void RegisterFoundationTypes() {
  RegisterSoundsAndHaptics();
}

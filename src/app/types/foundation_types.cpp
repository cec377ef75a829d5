/*
 * Names the foundation types one by one to the TypeRegistry, in six groups that
 * RegisterFoundationTypes runs in turn. These lists run when RegisterGameTypes calls in, after the
 * engine's types and before those of the levels. The groups do not follow the folders exactly, so
 * a type may stand in another group than the path of its header suggests. Within a group the
 * entries are in alphabetical order, with any namespace counted as part of the name. An include
 * alone adds nothing to the lists: a new type needs its own Add line too.
 */
#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "foundation/audio/audio_item.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_source_ctrl.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/audio/haptic_feedback_toggle.h"
#include "foundation/audio/haptic_feedback_ui_button.h"
#include "foundation/audio/mono_audio.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/audio/toggle_item.h"
#include "foundation/camera/camera_depth_texture.h"
#include "foundation/camera/camera_follow.h"
#include "foundation/camera/camera_panner.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/common/layer_manager.h"
#include "foundation/common/unselect.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/effects/feedback_manager.h"
#include "foundation/effects/floating_text.h"
#include "foundation/effects/object_pool_singleton.h"
#include "foundation/effects/particle_fx_basic.h"
#include "foundation/effects/pooled_effect.h"
#include "foundation/effects/pooled_ps.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/ray_cast_util.h"
#include "foundation/localization/image_data_displayer.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/text_data_displayer.h"
#include "foundation/movement/enemy_controller_top_down_example.h"
#include "foundation/movement/movement_controller.h"
#include "foundation/movement/movement_push_controller.h"
#include "foundation/movement/object_controller_base.h"
#include "foundation/movement/object_movement_controller.h"
#include "foundation/movement/object_mover.h"
#include "foundation/movement/player_controller_top_down_example.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/routines/time_keeper.h"
#include "foundation/screens/auto_fit.h"
#include "foundation/screens/button_click.h"
#include "foundation/screens/button_url.h"
#include "foundation/screens/canvas_controller.h"
#include "foundation/screens/no_image.h"
#include "foundation/screens/scroll_view_begin.h"
#include "foundation/screens/ui_fade_to_black.h"
#include "foundation/screens/ui_generic_alert.h"
#include "foundation/screens/ui_overlay.h"
#include "foundation/screens/ui_panel.h"
#include "foundation/screens/ui_popup.h"
#include "foundation/screens/ui_tutorial.h"
#include "foundation/triggers/proximity_trigger.h"
#include "foundation/triggers/relays.h"
#include "foundation/triggers/trigger_3d.h"

namespace {

// Covers the audio folder. Two of the nine types live in namespaces, QuillfernExtension and
// ZNTOOL, and so sort under those prefixes rather than under H and A.
void RegisterSoundsAndHaptics() {
  TypeRegistry::Add<AudioItem>();
  TypeRegistry::Add<AudioSourceCtrl>();
  TypeRegistry::Add<HapticFeedbackToggle>();
  TypeRegistry::Add<HapticFeedbackUIButton>();
  TypeRegistry::Add<MonoAudio>();
  TypeRegistry::Add<QuillfernExtension::HapticFeedbackController>();
  TypeRegistry::Add<SoundManager>();
  TypeRegistry::Add<ToggleItem>();
  TypeRegistry::Add<ZNTOOL::AudioManager>();
}

// Besides the screens folder this takes ImageDataDisplayer and TextDataDisplayer, whose headers
// are in the localization folder. Localization itself is registered with the services.
void RegisterScreens() {
  TypeRegistry::Add<AutoFit>();
  TypeRegistry::Add<ButtonClick>();
  TypeRegistry::Add<ButtonUrl>();
  TypeRegistry::Add<CanvasController>();
  TypeRegistry::Add<ImageDataDisplayer>();
  TypeRegistry::Add<NoImage>();
  TypeRegistry::Add<ScrollViewBegin>();
  TypeRegistry::Add<TextDataDisplayer>();
  TypeRegistry::Add<UI_FadeToBlack>();
  TypeRegistry::Add<UI_GenericAlert>();
  TypeRegistry::Add<UI_Overlay>();
  TypeRegistry::Add<UI_Panel>();
  TypeRegistry::Add<UI_Popup>();
  TypeRegistry::Add<UI_Tutorial>();
}

// Matches the effects folder one for one: seven headers, seven types.
void RegisterEffects() {
  TypeRegistry::Add<EffectManager>();
  TypeRegistry::Add<FeedbackManager>();
  TypeRegistry::Add<FloatingText>();
  TypeRegistry::Add<ObjectPoolSingleton>();
  TypeRegistry::Add<ParticleFXBasic>();
  TypeRegistry::Add<PooledEffect>();
  TypeRegistry::Add<PooledPS>();
}

// Gathers types from the camera, common, input, localization and routines folders.
// CameraDepthTexture and CameraPositions are here, while the follow and panner cameras are
// registered with the movers.
void RegisterServices() {
  TypeRegistry::Add<CameraDepthTexture>();
  TypeRegistry::Add<CameraPositions>();
  TypeRegistry::Add<LayerManager>();
  TypeRegistry::Add<Localization>();
  TypeRegistry::Add<RayCastUtil>();
  TypeRegistry::Add<RoutineHelper>();
  // No include is named after this type, so look for it inside a header with another name.
  TypeRegistry::Add<SetCamDepthTextureMode>();
  TypeRegistry::Add<Unselect>();
}

// Four of the six are relays, and none of those has a header of its own name; triggers/relays.h is
// the include that fits them.
void RegisterTriggers() {
  TypeRegistry::Add<Collision2DRelay>();
  TypeRegistry::Add<CollisionRelay>();
  TypeRegistry::Add<ProximityTrigger>();
  TypeRegistry::Add<Trigger2DRelay>();
  TypeRegistry::Add<Trigger3D>();
  TypeRegistry::Add<TriggerRelay>();
}

// Takes the whole movement folder, seven types, and adds two cameras, InputManager from the input
// folder and TimeKeeper from the routines folder.
void RegisterCamerasAndMovers() {
  TypeRegistry::Add<CameraFollow>();
  TypeRegistry::Add<CameraPanner>();
  TypeRegistry::Add<EnemyControllerTopDownExample>();
  TypeRegistry::Add<InputManager>();
  TypeRegistry::Add<MovementController>();
  TypeRegistry::Add<MovementPushController>();
  // Registered in its own right, beside the other controllers and not in place of them.
  TypeRegistry::Add<ObjectControllerBase>();
  TypeRegistry::Add<ObjectMovementController>();
  TypeRegistry::Add<ObjectMover>();
  TypeRegistry::Add<PlayerControllerTopDownExample>();
  TypeRegistry::Add<TimeKeeper>();
}

}  // namespace

// The one function here with a name visible outside; the six groups are local to this source. A
// new group has to be called from here, or its types are never added.
void RegisterFoundationTypes() {
  RegisterCamerasAndMovers();
  RegisterTriggers();
  RegisterServices();
  RegisterEffects();
  RegisterScreens();
  RegisterSoundsAndHaptics();
}

/*
 * Has each subsystem register its own types in turn, and adds the particle emitter to the registry
 * directly.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_types.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

void RegisterEngineTypes() {
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterAnimationTypes();
  RegisterAudioTypes();
  TypeRegistry::Add<ParticleEmitter>();
  RegisterUiTypes();
}

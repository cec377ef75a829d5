#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_types.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

void RegisterEngineTypes() {
  RegisterRenderTypes();
  RegisterAnimationTypes();
  RegisterAudioTypes();
  TypeRegistry::Add<ParticleEmitter>();
  RegisterUiTypes();
}

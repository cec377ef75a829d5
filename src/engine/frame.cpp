#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_emitter.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"

namespace {

void RunPhysicsSteps() {
  while (Clock::BeginPhysicsStep()) {
    LifeCycle::RunPhysicsStepHooks();

    RoutineScheduler::ResumeAfterPhysicsStep();
    Clock::EndPhysicsStep();
  }
}

}  // namespace

void RunFrame(double realSeconds, bool draw) {
  Clock::BeginFrame(realSeconds);
  Input::BeginFrame();

  Scenes::AdvanceLoads();
  LifeCycle::RunFirstFrameHooks();

  RunPhysicsSteps();

  Ui::DispatchEvents();
  LifeCycle::RunFrameHooks();
  RoutineScheduler::ResumeAfterFrameHooks();

  Animator::UpdateAll();
  LifeCycle::RunAfterFrameHooks();
  ParticleEmitter::UpdateAll();
  AudioOutput::Update();

  Ui::LayOut();
  Renderer::RunFrameStep(draw);

  RoutineScheduler::ResumeAtEndOfFrame();
  LifeCycle::DestroyDoomed();
}

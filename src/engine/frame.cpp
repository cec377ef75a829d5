/*
 * Runs one frame as a fixed sequence of calls on the engine's subsystems. The clock and input
 * begin first, and physics then catches up in fixed steps before the frame hooks run. Animators,
 * later hooks, particles and sound follow, then layout and rendering. Doomed objects are destroyed
 * last, after the routines that resume at the end of the frame.
 */
#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/java/java_answers.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"

namespace {

/// How far the frame's time has run on from the latest physics step, in steps.
float ShareOfNextStep() {
  return static_cast<float>((Clock::PreciseTime() - Clock::PhysicsTime()) / Clock::kPhysicsStep);
}

void RunPhysicsSteps() {
  // A frame may hold several steps or none. Hooks and routines run in each, even when the physics
  // is not stepped automatically.
  while (Clock::BeginPhysicsStep()) {
    LifeCycle::RunPhysicsStepHooks();
    if (Physics::StepsAutomatically()) {
      RunGuarded("Physics", [] { Physics::Step(Clock::kPhysicsStep); });
    }
    RoutineScheduler::ResumeAfterPhysicsStep();
    Clock::EndPhysicsStep();
  }
  // Without automatic steps the clock's share says nothing about the physics, so it gets a whole
  // step.
  Physics::Interpolate(Physics::StepsAutomatically() ? ShareOfNextStep() : 1);
}

}  // namespace

void RunFrame(double realSeconds, bool draw) {
  Clock::BeginFrame(realSeconds);
  Input::BeginFrame();
  JavaAnswers::Deliver();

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

/*
 * Hands enabling over to LifeCycle, and routines to RoutineScheduler under this component.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/routine_scheduler.h"

void Component::SetEnabled(bool value) {
  if (enabled != value) {
    // The flag changes first, since Refresh reads it to choose between OnEnable and OnDisable.
    enabled = value;
    LifeCycle::Refresh(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner->IsActiveInHierarchy()) {
    LogError("A routine cannot start on the inactive object " + owner->Path());
    return {};
  }
  return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  RoutineScheduler::Stop(handle);
}

void Component::StopAllRoutines() {
  RoutineScheduler::StopAllOn(*this);
}

#pragma once

#include "engine/scene/routine.h"

class Component;

/// Holds the started routines and resumes each when its wait is over.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Component& host, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAllOn(const Component& host);
  static bool IsRunning(RoutineHandle handle);

  // The frame's steps.
  static void ResumeAfterPhysicsStep();
  static void ResumeAfterFrameHooks();
  static void ResumeAtEndOfFrame();
};

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_track.h"

/// A message that a state sends to the animator's object.
struct AnimationEvent {
  float time = 0;
  std::string message;
};

/// One state of a controller: its clip, and the ways into and out of it. Times are in seconds.
struct AnimationState {
  static AnimationState Read(const std::string& name, const Json& json, FieldReader& reader);

  std::string name;
  std::vector<AnimationTrack> tracks;
  /// In order of time.
  std::vector<AnimationEvent> events;
  /// Above 0.
  float length = 0;
  float speed = 1;
  bool loop = false;
  /// When set, this parameter, from 0 to 1, stands in for the clock.
  std::string timeParameter;

  /// The trigger that leads here from any state.
  std::string trigger;
  /// The state is entered whenever all these flags have these values.
  std::map<std::string, bool> when;
  /// How long the pose takes to blend into this state, unless it is entered by `Play`.
  float blend = 0.15f;
  /// Triggers and flags wait until it has played to its end.
  bool uninterruptible = false;
  /// The state that follows its end; with none it holds its last pose.
  std::string next;
};

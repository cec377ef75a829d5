#pragma once

#include <bitset>
#include <vector>

#include "engine/animation/animated_property.h"

struct AnimationState;

/// Poses a tree of objects. It keeps the rest pose of each property that it has driven, and puts a property
/// back, once, when the state no longer drives it.
class AnimationRig {
 public:
  /// Finds the state's targets, and notes the present pose to blend from. A missing target is a fault.
  void Bind(SceneObject& root, const AnimationState& state);
  /// Writes the bound state's pose. `weight` runs from 0, the pose at `Bind`, to 1.
  void Pose(const AnimationState& state, float time, float weight);

 private:
  using Axes = std::bitset<4>;

  struct Channel {
    Vec4 Evaluate(float time, float stateLength) const;
    Vec4 Blend(Vec4 value, float weight) const;

    AnimatedProperty property;
    Vec4 rest;
    Vec4 blendStart;
    std::vector<const AnimationTrack*> tracks;
    /// The numbers that the state drives, and those that may still be away from rest.
    Axes driven;
    Axes moved;
  };

  Channel& ChannelOf(const AnimatedProperty& property);

  std::vector<Channel> channels;
};

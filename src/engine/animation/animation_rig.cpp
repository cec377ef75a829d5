/*
 * Keeps one channel for each property that a state has driven, and writes the mix of its rest
 * pose, its tracks and the pose it blends from. Bind must come before Pose for a new state: it
 * records the present values and hands out the tracks. Pose then evaluates each channel, blends it
 * by the weight and writes just the numbers concerned.
 */
#include "engine/animation/animation_rig.h"

#include "engine/animation/animation_state.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace {

using Kind = TrackTarget::Kind;

Quat AsQuat(Vec4 numbers) {
  return {numbers.w, numbers.x, numbers.y, numbers.z};
}

Vec4 AsNumbers(Quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Axis 2 gives the mask 0b0100; a target without an axis gives all four bits.
std::bitset<4> AxesOf(const TrackTarget& target) {
  return target.axis ? 1u << *target.axis : 0b1111u;
}

/// `kept`, with the chosen numbers taken from `taken`.
Vec4 Select(Vec4 kept, Vec4 taken, std::bitset<4> axes) {
  for (int axis = 0; axis < 4; ++axis) {
    kept[axis] = axes[axis] ? taken[axis] : kept[axis];
  }
  return kept;
}

}  // namespace

void AnimationRig::Bind(SceneObject& root, const AnimationState& state) {
  std::erase_if(channels, [](const Channel& channel) { return !channel.property.Exists(); });
  for (Channel& channel : channels) {
    // The value as it stands, even halfway through another blend, so a change of state starts
    // without a jump.
    channel.blendStart = channel.property.Read();
    channel.tracks.clear();
    // `rest` and `moved` are kept on purpose: `Pose` needs them to bring back numbers that the new
    // state does not drive.
    channel.driven.reset();
  }
  for (const AnimationTrack& track : state.tracks) {
    const TrackTarget& target = track.Target();
    std::string error;
    if (const std::optional<AnimatedProperty> property = AnimatedProperty::Find(root, target, error)) {
      Channel& channel = ChannelOf(*property);
      // The track is held by address, so the state must stay alive and unmoved until the next
      // `Bind`.
      channel.tracks.push_back(&track);
      // One angle changes all four numbers of a quaternion.
      channel.driven |= target.kind == Kind::Rotation ? ~Axes() : AxesOf(target);
    } else if (!target.optional) {
      Faults::Report("Animator", Format("state \"{0}\": {1}", state.name, error));
    }
  }
}

void AnimationRig::Pose(const AnimationState& state, float time, float weight) {
  // Activating an object runs its hooks, which may bind another state: so write only when all is worked out.
  std::vector<std::pair<AnimatedProperty, Vec4>> writes;
  writes.reserve(channels.size());
  for (Channel& channel : channels) {
    const Axes axes = channel.driven | channel.moved;
    if (axes.any() && channel.property.Exists()) {
      const Vec4 value = channel.Blend(channel.Evaluate(time, state.length), weight);
      // The other numbers are read back as they are, so a track on position.x leaves y and z to
      // other code.
      writes.emplace_back(channel.property, Select(channel.property.Read(), value, axes));
      // During a blend, numbers on their way back to rest stay marked. At full weight they have
      // just been written at rest, so the mark goes and they are not written again.
      channel.moved = weight < 1 ? axes : channel.driven;
    }
  }
  for (const auto& [property, value] : writes) {
    property.Write(value);
  }
}

// Tracks on rotation.x and rotation.y find the same property and share a channel. The reference
// holds until another channel is added, as the vector may move.
AnimationRig::Channel& AnimationRig::ChannelOf(const AnimatedProperty& property) {
  const auto found = std::ranges::find(channels, property, &Channel::property);
  if (found != channels.end()) {
    return *found;
  }
  // The first value seen becomes the rest pose.
  const Vec4 value = property.Read();
  return channels.emplace_back(Channel{.property = property, .rest = value, .blendStart = value});
}

Vec4 AnimationRig::Channel::Evaluate(float time, float stateLength) const {
  const Kind kind = property.GetKind();
  // The value that changes nothing: 1 where changes multiply, 0 where they add.
  const Vec4 unchanged(kind == Kind::Scale ? 1.0f : 0.0f);
  Vec4 offset = unchanged;
  Vec4 given;
  Axes givenAxes;
  for (const AnimationTrack* track : tracks) {
    const Axes axes = AxesOf(track->Target());
    const Vec4 value = track->Evaluate(time, stateLength);
    if (track->Target().relative) {
      const Vec4 change = Select(unchanged, value, axes);
      offset = kind == Kind::Scale ? offset * change : offset + change;
    } else {
      // Where two absolute tracks drive the same number, the later one wins.
      given = Select(given, value, axes);
      givenAxes |= axes;
    }
  }

  if (kind == Kind::Rotation) {
    Quat base = AsQuat(rest);
    if (givenAxes.any()) {
      // Tracks give angles, so the rest pose is turned into angles, the given ones replace theirs,
      // and the result becomes a quaternion again. A rest of (0, 30, 0) with 90 for z gives (0,
      // 30, 90).
      base = Euler(Vec3(Select(Vec4(EulerAngles(base), 0), given, givenAxes)));
    }
    return AsNumbers(base * Euler(Vec3(offset)));
  }
  const Vec4 base = Select(rest, given, givenAxes);
  // A rest scale of 2 with relative tracks of 1.5 and 2 gives 6. Without tracks the result is the
  // rest value.
  return kind == Kind::Scale ? base * offset : base + offset;
}

Vec4 AnimationRig::Channel::Blend(Vec4 value, float weight) const {
  // A switch takes its new value at once, as there is nothing to blend through.
  if (weight >= 1 || property.IsSwitch()) {
    return value;
  }
  if (property.GetKind() == Kind::Rotation) {
    return AsNumbers(Slerp(AsQuat(blendStart), AsQuat(value), weight));
  }
  return Lerp(blendStart, value, weight);
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/maths.h"

class FieldReader;
class Json;

/// What a track drives. It is written "Arm/Hand?:+rotation.z" or "Panel:CanvasGroup.alpha".
struct TrackTarget {
  enum class Kind { Position, Rotation, Scale, Active, Field };

  /// Nothing for a text that names no property.
  static std::optional<TrackTarget> Parse(std::string_view text);

  /// Empty for the animator's own object.
  std::string path;
  /// The track does nothing on a body that lacks the part.
  bool optional = false;
  /// The values are added to the rest pose; a scale multiplies it.
  bool relative = false;
  Kind kind = Kind::Position;
  std::string component;
  std::string field;
  /// The one number of the value that it drives; all of them when unset.
  std::optional<int> axis;
};

/// One value over time, as keys or as a sine wave. Every kind of value travels as four numbers.
class AnimationTrack {
 public:
  /// Nothing, after a report, when the name is malformed.
  static std::optional<AnimationTrack> Read(const std::string& name, const Json& json, FieldReader& reader);

  const std::string& Name() const { return name; }
  const TrackTarget& Target() const { return target; }
  float LastKeyTime() const { return keys.empty() ? 0 : keys.back().time; }

  /// A wave fits its cycles into `stateLength`.
  Vec4 Evaluate(float time, float stateLength) const;

 private:
  struct Key {
    float time = 0;
    Vec4 value;
    /// Of the way here from the key before.
    Easing easing = Easing::smooth;
  };

  struct Wave {
    Vec4 amplitude;
    Vec4 about;
    float cycles = 1;
    float phase = 0;
  };

  void ReadKey(const Json& json, FieldReader& reader);
  void ReadWave(const Json& json, FieldReader& reader);

  std::string name;
  TrackTarget target;
  std::vector<Key> keys;
  std::optional<Wave> wave;
};

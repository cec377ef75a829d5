/*
 * Parses what a track drives and how its value runs over time, and works out that value for a
 * given moment. Read splits the name with TrackTarget::Parse, then takes the JSON as a wave, a
 * list of keys or one constant, depending on its shape. Whichever it is, Evaluate answers with
 * four numbers, and the target's axis tells the caller which of them count.
 */
#include "engine/animation/animation_track.h"

#include "engine/assets/fields.h"
#include "engine/core/text.h"

namespace {

std::optional<int> ParseAxis(std::string_view text) {
  // The two sets of letters overlap by the remainder: "g" is at 5 and gives axis 1, as "y" does.
  // The length is checked first because `find` would also accept a run such as "xy".
  const size_t index = text.size() == 1 ? std::string_view("xyzwrgba").find(text) : std::string_view::npos;
  return index == std::string_view::npos ? std::nullopt : std::optional<int>(index % 4);
}

std::optional<TrackTarget::Kind> ParseObjectProperty(std::string_view text) {
  using Kind = TrackTarget::Kind;
  for (const Kind kind : {Kind::Position, Kind::Rotation, Kind::Scale, Kind::Active}) {
    if (text == ToLower(EnumName(kind))) {
      return kind;
    }
  }
  return std::nullopt;
}

/// One number stands for all four. A list of three leaves the fourth at 1, which makes a colour opaque.
Vec4 ReadValue(const Json& json, FieldReader& reader) {
  if (json.IsBool()) {
    return Vec4(json.AsBool() ? 1.0f : 0.0f);
  }
  if (json.IsNumber()) {
    return Vec4(json.AsFloat());
  }
  if (const std::optional<Color> color = Color::FromHex(json.AsText())) {
    return {color->r, color->g, color->b, color->a};
  }
  const std::vector<Json>& items = json.Items();
  if (items.size() < 2 || items.size() > 4 || !std::ranges::all_of(items, &Json::IsNumber)) {
    reader.Report("expected a number, true or false, a colour, or a list of 2 to 4 numbers");
  }
  return {json.At(0).AsFloat(), json.At(1).AsFloat(), json.At(2).AsFloat(), json.At(3).AsFloat(1)};
}

}  // namespace

// "Arm/Hand?:+rotation.z" gives the path "Arm/Hand", optional and relative, with the words
// "rotation" and "z"; the last becomes axis 2, which leaves one word for the kind.
std::optional<TrackTarget> TrackTarget::Parse(std::string_view text) {
  TrackTarget target;
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    target.optional = text.substr(0, colon).ends_with('?');
    target.path = text.substr(0, target.optional ? colon - 1 : colon);
    text.remove_prefix(colon + 1);
  }
  target.relative = text.starts_with('+');

  std::vector<std::string> words = Split(text.substr(target.relative ? 1 : 0), '.');
  // A last word that is no axis stays in the list, so "CanvasGroup.alpha" keeps both its words.
  target.axis = words.size() > 1 ? ParseAxis(words.back()) : std::nullopt;
  if (target.axis) {
    words.pop_back();
  }
  if (const std::optional<Kind> kind = ParseObjectProperty(words[0])) {
    target.kind = *kind;
    // A word left over, as in "rotation.speed", makes the whole name malformed.
    return words.size() == 1 ? std::optional(target) : std::nullopt;
  }
  if (words.size() != 2) {
    return std::nullopt;
  }
  target.kind = Kind::Field;
  target.component = words[0];
  target.field = words[1];
  return target;
}

std::optional<AnimationTrack> AnimationTrack::Read(const std::string& name, const Json& json,
                                                   FieldReader& reader) {
  const std::optional<TrackTarget> target = TrackTarget::Parse(name);
  if (!target) {
    reader.Report("expected position, rotation, scale, active or Component.field, with an optional axis");
    return std::nullopt;
  }
  AnimationTrack track;
  track.name = name;
  track.target = *target;
  // An object is a wave, a list that starts with a list is a set of keys, and anything else is one
  // value held throughout. `Evaluate` relies on there being a wave or at least one key.
  if (json.IsObject()) {
    track.ReadWave(json, reader);
  } else if (json.At(0).IsArray()) {
    ReadItems(json, reader, [&](const Json& key) { track.ReadKey(key, reader); });
  } else {
    track.keys.push_back({.value = ReadValue(json, reader)});
  }
  return track;
}

void AnimationTrack::ReadKey(const Json& json, FieldReader& reader) {
  if (!json.At(0).IsNumber() || json.Items().size() > 3 || json.At(0).AsFloat() < LastKeyTime()) {
    reader.Report("expected [time, value] or [time, value, easing], in order of time");
  }
  // A time out of order has been reported, but is still raised to the last key's time, since the
  // search in `Evaluate` needs sorted keys.
  Key key{.time = std::max(json.At(0).AsFloat(), LastKeyTime()), .value = ReadValue(json.At(1), reader)};
  // A flag jumps at its key unless the third item names another easing.
  if (json.At(1).IsBool()) {
    key.easing = Easing::step;
  }
  if (!json.At(2).IsNull()) {
    FieldTraits<Easing>::Read(key.easing, json.At(2), reader);
  }
  keys.push_back(key);
}

void AnimationTrack::ReadWave(const Json& json, FieldReader& reader) {
  // The wave must exist before the fields below can refer to its members.
  wave = Wave();
  Json amplitude;
  // A scale swings about its full size, other values about 0.
  Json about = target.kind == TrackTarget::Kind::Scale ? 1 : 0;
  Fields fields;
  fields.Value("wave", amplitude);
  fields.Value("about", about);
  fields.Value("cycles", wave->cycles);
  fields.Value("phase", wave->phase);
  fields.Read(json, reader);
  wave->amplitude = ReadValue(amplitude, reader);
  wave->about = ReadValue(about, reader);
}

Vec4 AnimationTrack::Evaluate(float time, float stateLength) const {
  if (wave) {
    // With 2 cycles and a phase of 0.25, halfway through the state makes 1.25 turns, where the
    // sine is at its peak of 1.
    const float turns = time / stateLength * wave->cycles + wave->phase;
    return wave->about + wave->amplitude * std::sin(2 * kPi * turns);
  }
  // Finds the first key later than `time`. With two keys at the same time the second one counts
  // from that moment, which makes a sudden jump.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) {
    return keys.front().value;
  }
  if (next == keys.end()) {
    return keys.back().value;
  }
  const Key& last = *std::prev(next);
  // `last.time` is at or before `time` and `next->time` is after it, so the span is above 0. The
  // lerp is unclamped so that an easing may carry the value past its key.
  return LerpUnclamped(last.value, next->value, Ease(next->easing, InverseLerp(last.time, next->time, time)));
}

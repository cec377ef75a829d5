/*
 * Reads one state from JSON. The plain fields come first, then the tracks, then the length that
 * may depend on them, and last the events, whose times are checked against that length. Bad input
 * is reported to the reader and reading goes on, so one pass can show several problems.
 */
#include "engine/animation/animation_state.h"

#include "engine/assets/fields.h"

namespace {

void ReadTracks(AnimationState& state, const Json& json, FieldReader& reader) {
  for (const auto& [name, keys] : json.Members()) {
    const Problems::Scope place(reader.GetProblems(), ".tracks." + name);
    if (keys.IsNull()) {
      continue;
    }
    if (std::optional<AnimationTrack> track = AnimationTrack::Read(name, keys, reader)) {
      state.tracks.push_back(std::move(*track));
    }
  }
}

// Tracks that end at 0.4 and 0.7 give 0.7. Waves and constant values have no key after 0, so a
// state made of those lasts 1 second; the length is a divisor elsewhere and must stay above 0.
float NaturalLength(const AnimationState& state) {
  float length = 0;
  for (const AnimationTrack& track : state.tracks) {
    length = std::max(length, track.LastKeyTime());
  }
  return length > 0 ? length : 1;
}

void ReadEvents(AnimationState& state, const Json& json, FieldReader& reader) {
  const Problems::Scope place(reader.GetProblems(), ".events");
  ReadItems(json, reader, [&](const Json& event) {
    // The fallback of -1 makes an entry without a usable time fail the check below.
    const float time = event.At(0).AsText() == "end" ? state.length : event.At(0).AsFloat(-1);
    if (time < 0 || time > state.length || !event.At(1).IsText()) {
      reader.Report("expected [time, message], with \"end\" or a time within the state's length");
      return;
    }
    state.events.push_back({time, event.At(1).AsText()});
  });
  // Stable, so messages at the same time go out in the order they were written.
  std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
}

}  // namespace

AnimationState AnimationState::Read(const std::string& name, const Json& json, FieldReader& reader) {
  // A state answers to its own name as trigger unless the JSON gives another.
  AnimationState state{.name = name, .trigger = name};
  Json tracks = Json::MakeObject();
  Json events = Json::MakeArray();
  Json when = Json::MakeObject();
  Fields fields;
  fields.Value("tracks", tracks);
  fields.Value("events", events);
  fields.Value("length", state.length);
  fields.Value("speed", state.speed);
  fields.Value("loop", state.loop);
  fields.Value("timeParameter", state.timeParameter);
  fields.Value("trigger", state.trigger);
  fields.Value("when", when);
  fields.Value("blend", state.blend);
  fields.Value("uninterruptible", state.uninterruptible);
  fields.Value("next", state.next);
  fields.Read(json, reader);

  if (!tracks.IsObject() || !when.IsObject()) {
    reader.Report("\"tracks\" and \"when\" must be objects");
  }
  if (state.speed <= 0) {
    reader.Report("\"speed\" must be above 0");
  }
  ReadTracks(state, tracks, reader);
  if (state.length <= 0) {
    state.length = NaturalLength(state);
  }
  ReadEvents(state, events, reader);
  for (const auto& [flag, value] : when.Members()) {
    state.when[flag] = value.AsBool();
  }
  return state;
}

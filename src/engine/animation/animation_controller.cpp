/*
 * Builds a controller's list of states from JSON, either a named file or JSON written in place,
 * and looks states up by name or trigger. Both ways in end in Read, which reads the settings, then
 * the states, then checks that the names they refer to exist. Load gathers the problems and throws
 * them together, while FromJson leaves them with the caller's reader.
 */
#include "engine/animation/animation_controller.h"

#include "engine/assets/content_files.h"
#include "engine/assets/fields.h"
#include "engine/core/text.h"

namespace {

const char* const kFolder = "animations";

/// A state's own members, laid over those of the state that it is "like".
Json ResolveLike(const Json& state, const Json& states, FieldReader& reader) {
  if (!state.Has("like")) {
    return state;
  }
  // Looked up in the raw JSON, so a state may be like one that is written after it. Only one step
  // is followed: a model with a "like" of its own is reported.
  Json merged = states[state["like"].AsText()];
  if (!merged.IsObject() || merged.Has("like")) {
    reader.Report("\"like\" must name a state that is written out in full");
  }
  // The ways in belong to the model alone. If they were copied, both states would answer the same
  // trigger or flags, and the search would stop at the first.
  merged.Remove("trigger");
  merged.Remove("when");
  MergeJson(merged, state);
  merged.Remove("like");
  return merged;
}

}  // namespace

std::shared_ptr<AnimationController> AnimationController::Load(const std::string& name) {
  static ResourceCache<AnimationController> cache;
  // The function runs when the cache needs the controller built; a throw leaves it without one to
  // return.
  return cache.Get(name, [&] {
    Problems problems;
    const Problems::Scope place(problems, Format("{0}/{1}.json: ", kFolder, name));
    FieldReader reader(problems, FieldReader::Source::Content);
    auto controller = std::make_shared<AnimationController>();
    controller->Read(ContentFiles::ReadWithBase(kFolder, name), reader);
    if (!problems.IsEmpty()) {
      throw ContentError(Join(problems.Lines(), "\n"));
    }
    return controller;
  });
}

std::shared_ptr<AnimationController> AnimationController::FromJson(const Json& json, FieldReader& reader) {
  Json merged = Json::MakeObject();
  ReadResourceField(json["base"], reader,
                    [&](const std::string& base) { merged = ContentFiles::ReadWithBase(kFolder, base); });
  MergeJson(merged, json);
  auto controller = std::make_shared<AnimationController>();
  controller->Read(std::move(merged), reader);
  return controller;
}

// The pointer leads into `states`, so it lasts no longer than the controller.
const AnimationState* AnimationController::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  return found == states.end() ? nullptr : &*found;
}

const AnimationState* AnimationController::FindByTrigger(std::string_view trigger) const {
  const auto found = std::ranges::find(states, trigger, &AnimationState::trigger);
  return found == states.end() ? nullptr : &*found;
}

void AnimationController::Read(Json json, FieldReader& reader) {
  // "base" is not among the fields described below, so it is taken out first.
  json.Remove("base");
  Json statesJson;
  Fields fields;
  fields.Value("states", statesJson);
  fields.Value("initial", initial);
  fields.Value("realTime", realTime);
  fields.Read(json, reader);
  ReadStates(statesJson, reader);

  if (initial.empty() && !states.empty()) {
    initial = states.front().name;
  }
  // This also catches a controller without states, as the empty name finds nothing.
  if (!Initial()) {
    reader.Report(Format("no state \"{0}\" to start in", initial));
  }
  // Checked after all states are read, because `next` may name a later one.
  for (const AnimationState& state : states) {
    if (!state.next.empty() && !Find(state.next)) {
      reader.Report(Format("no state \"{0}\" to follow \"{1}\"", state.next, state.name));
    }
  }
}

void AnimationController::ReadStates(const Json& json, FieldReader& reader) {
  for (const auto& [name, state] : json.Members()) {
    const Problems::Scope place(reader.GetProblems(), ".states." + name);
    if (!state.IsNull()) {
      states.push_back(AnimationState::Read(name, ResolveLike(state, json, reader), reader));
    }
  }
}

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/assets/resource.h"

/// The states that an Animator can be in. docs/motion.md describes the files.
class AnimationController : public Resource {
 public:
  /// content/animations/NAME.json.
  static std::shared_ptr<AnimationController> Load(const std::string& name);
  /// One written in place, which may name a file as its "base".
  static std::shared_ptr<AnimationController> FromJson(const Json& json, FieldReader& reader);

  const std::vector<AnimationState>& States() const { return states; }
  // Each gives null when there is none.
  const AnimationState* Initial() const { return Find(initial); }
  const AnimationState* Find(std::string_view name) const;
  const AnimationState* FindByTrigger(std::string_view trigger) const;

  /// It runs whatever the time scale, as screens must.
  bool UsesRealTime() const { return realTime; }

 private:
  void Read(Json json, FieldReader& reader);
  void ReadStates(const Json& json, FieldReader& reader);

  std::vector<AnimationState> states;
  std::string initial;
  bool realTime = false;
};

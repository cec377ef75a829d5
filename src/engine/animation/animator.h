#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_rig.h"
#include "engine/scene/component.h"

/// Moves its object and those below it through the states of a controller. Disabling it freezes it.
/// Deactivating its object resets it: the initial state comes next, and the parameters are cleared.
///
/// Asking it to enter a state that the controller lacks is reported as a fault, and changes nothing.
class Animator : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  const std::shared_ptr<AnimationController>& Controller() const { return controller; }
  void SetController(std::shared_ptr<AnimationController> value);

  /// Starts the state afresh at that share of its length, with no blend. A running animator takes the pose
  /// before this returns; events are sent only by the frame loop.
  void Play(std::string_view stateName, float normalizedTime = 0);
  bool HasState(std::string_view stateName) const;
  /// Empty with no controller.
  std::string_view CurrentState() const;
  /// The share of the current state that has played; in a loop it counts on past 1.
  float NormalizedTime() const;
  /// In seconds at the state's speed; 0 for a state that it lacks.
  float StateLength(std::string_view stateName) const;

  /// Blends into the trigger's state later in the frame. Of several triggers the latest wins.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  // A parameter that has not been set is 0, or false.
  float GetFloat(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float value);
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

  /// For the frame loop.
  static void UpdateAll();

  /// Multiplies the speed of every state.
  float speed = 1;

 private:
  /// One stay in a state.
  struct Playback {
    const AnimationState* state = nullptr;
    double time = 0;
    /// The events up to this time have been sent.
    double sentUntil = 0;
    float blendLength = 0;
    float blendTime = 0;
    bool isBound = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Update();
  void Reset();
  void Enter(const AnimationState& state, float normalizedTime, float blendLength);
  const AnimationState* ChooseNextState();
  bool IsAtEnd() const;
  void Pose();
  void SendEvents();

  std::shared_ptr<AnimationController> controller;

  AnimationRig rig;
  Playback playback;
  /// Counts the changes of `playback`, which an event's handler may make.
  int stay = 0;
  std::vector<std::string> triggers;
  std::map<std::string, float, std::less<>> parameters;
};

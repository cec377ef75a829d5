/*
 * Plays a controller's states on the object that owns the Animator. UpdateAll runs Update on the
 * enabled animators: it picks the next state, moves the time on, poses the rig and then sends the
 * events that were passed. The present state, its time and its blend live in `playback`, which
 * points into the controller. Hooks and message handlers can change the state in the middle of an
 * update, so `stay` is raised on each entry or reset and compared afterwards.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/running_set.h"

namespace {

RunningSet<Animator> runningAnimators;

}  // namespace

void Animator::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("controller", controller);
  fields.Value("speed", speed);
}

void Animator::Check(Problems& problems) {
  if (!controller) {
    return;
  }
  for (const AnimationState& state : controller->States()) {
    for (const AnimationTrack& track : state.tracks) {
      std::string error;
      // The same search that `Bind` makes, so a lost target shows up here before the state is
      // played.
      if (!track.Target().optional && !AnimatedProperty::Find(*Owner(), track.Target(), error)) {
        problems.Report(Format("state \"{0}\", track \"{1}\": {2}", state.name, track.Name(), error));
      }
    }
    for (const AnimationEvent& event : state.events) {
      if (!Owner()->AnswersMessage(event.message)) {
        problems.Report(
            Format("state \"{0}\": nothing on \"{1}\" answers \"{2}\"", state.name, Name(), event.message));
      }
    }
  }
}

void Animator::SetController(std::shared_ptr<AnimationController> value) {
  // Comes first because `playback` points at a state of the old controller.
  Reset();
  controller = std::move(value);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (!HasState(stateName)) {
    Faults::Report("Animator", Format("\"{0}\" has no state \"{1}\"", Owner()->Path(), stateName));
    return;
  }
  // No blend: the pose is taken at full weight. A running animator shows it at once, another at
  // its next update.
  Enter(*controller->Find(stateName), normalizedTime, 0);
  if (IsRunning()) {
    Pose();
  }
}

bool Animator::HasState(std::string_view stateName) const {
  return controller && controller->Find(stateName);
}

std::string_view Animator::CurrentState() const {
  // Before the first update this names the state that the animator will start in.
  const AnimationState* state = playback.state || !controller ? playback.state : controller->Initial();
  return state ? std::string_view(state->name) : std::string_view();
}

float Animator::NormalizedTime() const {
  // A looping state's time is not wrapped, so 5 seconds into a length of 2 gives 2.5.
  return playback.state ? static_cast<float>(playback.time / playback.state->length) : 0;
}

float Animator::StateLength(std::string_view stateName) const {
  const AnimationState* state = controller ? controller->Find(stateName) : nullptr;
  // A length of 2 at a state speed of 4 takes 0.5 seconds. The animator's own speed is left out.
  return state ? state->length / state->speed : 0;
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!controller || !controller->FindByTrigger(trigger)) {
    Faults::Report("Animator", Format("\"{0}\" has no trigger \"{1}\"", Owner()->Path(), trigger));
    return;
  }
  // Setting a trigger again moves it to the end of the list, and the last one is the one that gets
  // used.
  ResetTrigger(trigger);
  triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase(triggers, trigger);
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = parameters.find(parameter);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  parameters[std::string(parameter)] = value;
}

void Animator::UpdateAll() {
  runningAnimators.ForEach([](Animator& animator) { animator.Update(); });
}

void Animator::OnEnable() {
  runningAnimators.Add(this);
}

// Switching off this component alone keeps its state and time; they are dropped when the object
// itself is inactive.
void Animator::OnDisable() {
  runningAnimators.Remove(this);
  // Not on enabling: another component's enable hook may already have chosen a state by then.
  if (!Owner()->IsActiveInHierarchy()) {
    Reset();
    parameters.clear();
  }
}

void Animator::Update() {
  if (!controller || !controller->Initial()) {
    return;
  }
  // A handler may take the controller away, and its states with it.
  const std::shared_ptr<AnimationController> held = controller;
  if (!playback.state) {
    Enter(*held->Initial(), 0, 0);
  }
  // Chosen before the time moves on, so a state that reached its end in the last update has had
  // its final pose shown.
  if (const AnimationState* next = ChooseNextState()) {
    // A state that was not yet bound has shown no pose, so there is nothing of it to blend from.
    Enter(*next, 0, playback.isBound ? next->blend : 0);
  }

  const AnimationState& state = *playback.state;
  const float seconds = held->UsesRealTime() ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
  // The blend runs in plain seconds, whatever the speeds are.
  playback.blendTime += seconds;
  if (state.timeParameter.empty()) {
    const double time = playback.time + seconds * std::max(speed, 0.0f) * state.speed;
    // A looping time keeps growing, because `SendEvents` counts the laps from it.
    playback.time = state.loop ? time : std::min<double>(time, state.length);
  } else {
    playback.time = Clamp01(GetFloat(state.timeParameter)) * state.length;
  }

  const int thisStay = stay;
  Pose();
  // If a hook changed the state during `Pose`, the events of this step no longer belong to it.
  if (stay == thisStay) {
    SendEvents();
  }
}

void Animator::Reset() {
  playback = {};
  ++stay;
  triggers.clear();
}

void Animator::Enter(const AnimationState& state, float normalizedTime, float blendLength) {
  const double time = Clamp01(normalizedTime) * state.length;
  // An event at the very time of entry is still to be sent.
  playback = {.state = &state, .time = time, .sentUntil = time - 1e-6, .blendLength = blendLength};
  ++stay;
}

const AnimationState* Animator::ChooseNextState() {
  const AnimationState& current = *playback.state;
  // The triggers are left in the list here, so they take effect once the state has ended.
  if (current.uninterruptible && !IsAtEnd()) {
    return nullptr;
  }
  if (!triggers.empty()) {
    const AnimationState* wanted = controller->FindByTrigger(triggers.back());
    // The older triggers are dropped along with the one that is used.
    triggers.clear();
    // A trigger for the present state is swallowed while it plays or loops, but restarts one that
    // has run out.
    const bool isUnderWay = wanted == &current && (current.loop || !IsAtEnd());
    return isUnderWay ? nullptr : wanted;
  }
  for (const AnimationState& state : controller->States()) {
    const auto holds = [this](const auto& flag) { return GetBool(flag.first) == flag.second; };
    // Without the test for empty, a state with no flags would match at all times.
    if (!state.when.empty() && std::ranges::all_of(state.when, holds)) {
      // The first match in the controller's order wins. When it is the present state, that state
      // stays and its `next` is not followed.
      return &state == &current ? nullptr : &state;
    }
  }
  // Not before the events at the end have been sent.
  const bool isOver = IsAtEnd() && playback.sentUntil >= current.length;
  return isOver && !current.next.empty() ? controller->Find(current.next) : nullptr;
}

// A looping state also counts as ended once its first lap is done, as its time passes the length.
bool Animator::IsAtEnd() const {
  return playback.time >= playback.state->length;
}

void Animator::Pose() {
  const AnimationState& state = *playback.state;
  // Bound once for each entry, just before the first pose, so the blend starts from what is on
  // show then.
  if (!playback.isBound) {
    playback.isBound = true;
    rig.Bind(*Owner(), state);
  }
  const bool wraps = state.loop && state.timeParameter.empty();
  // Other states are not wrapped, or one held at its length would fall back to its first pose.
  const double time = wraps ? std::fmod(playback.time, state.length) : playback.time;
  const float progress = playback.blendLength > 0 ? playback.blendTime / playback.blendLength : 1;
  rig.Pose(state, static_cast<float>(time), Ease(Easing::smooth, progress));
}

// Sends the events after the last time sent and up to the present one. When a time parameter moves
// backwards nothing is sent, but the mark moves back with it, so those events can be sent again.
void Animator::SendEvents() {
  const AnimationState& state = *playback.state;
  const double until = playback.time;
  const double from = std::exchange(playback.sentUntil, until);
  const int thisStay = stay;

  const bool wraps = state.loop && state.timeParameter.empty();
  const int firstLap = wraps ? std::max(0, static_cast<int>(from / state.length)) : 0;
  const int lastLap = wraps ? static_cast<int>(until / state.length) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimationEvent& event : state.events) {
      // With a length of 2, a step from 1.5 to 4.5 covers laps 0 to 2; an event at 0.5 falls at
      // 0.5, 2.5 and 4.5, and the last two are sent.
      const double time = static_cast<double>(state.length) * lap + event.time;
      // Once a handler has changed the state, the remaining events are passed over.
      if (time > from && time <= until && stay == thisStay) {
        Owner()->SendMessage(event.message);
      }
    }
  }
}
